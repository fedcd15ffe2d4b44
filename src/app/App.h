// One run of the game, from launch to shutdown. It owns everything; Game, GameMain and GameSetting are views of it.
#pragma once

#include "engine/runtime/SettingStore.h"
#include "engine/runtime/Surroundings.h"
#include "framework/Namespaces.h"
#include "services/Platform.h"

#include <memory>

namespace Lumbrook {

class App {
public:
    /// Throws an Error if the start-up scene can't be loaded, or another copy of the game has the save folder. A run
    /// that goes on from another is `carried` its settings.
    explicit App(const Surroundings& outside, Platform platform = {},
                 std::unique_ptr<Engine::SettingStore> carried = nullptr);
    ~App();

    void Update(float elapseSeconds);
    /// A pause followed by an orderly shutdown. Without it, the end of an App is like a crash. False if the last save
    /// failed, which has been logged.
    bool Quit();
    /// The player closes the window: true if the game may quit now. While saving fails it asks the player first, and
    /// `QuitChosen` tells when they have chosen to quit.
    bool Close();
    bool QuitChosen() const;

    /// Runs one frame of `app`, and replaces it with a new one if the game asked to be restarted.
    static void RunFrame(std::unique_ptr<App>& app, float elapseSeconds);
    static void Restart(std::unique_ptr<App>& app);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace Lumbrook
