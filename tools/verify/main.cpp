// lumbrook-verify: the last step of building the assets. It starts the game and has it make every form and every
// entity once, so that a missing node, sprite, text or animation stops the build rather than a player.

#include "data/AssetRows.h"
#include "drive/Driver.h"
#include "engine/runtime/FormService.h"
#include "engine/runtime/SaveMoment.h"
#include "engine/runtime/TemplateService.h"
#include "engine/scene/Stage.h"
#include "framework/Shorthands.h"
#include "framework/assets/AssetUtility.h"

namespace Lumbrook {
namespace {

namespace fs = std::filesystem;

/// Logs what is wrong and carries on, so that one run reports every fault.
void Try(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Error& error) {
        Log("{}", error.what());
    }
}

void Verify(const fs::path& assets, const fs::path& scratch)
{
    for (const char* leftover : Engine::SaveFileNames)
        fs::remove(scratch / leftover);
    Driver game({.saveFolder = scratch, .assetFolder = assets});
    game.Wait(2);

    for (const DRUIForm& form : Table<DRUIForm>().All())
        Try([&] { Game::UI().Create(AssetUtility::GetUIFormAsset(form.AssetName), form.UIGroupName); });

    Node& backstage = The<Stage>().Layer("Backstage");
    for (const char* folder : {"Entities", "Prefabs", "Scenes"})
        for (const auto& file : fs::directory_iterator(assets / "GameMain" / folder)) {
            const std::string path =
                fmt::format("{}/{}/{}", AssetUtility::Root, folder, file.path().filename().string());
            Try([&] { Game::Template().Instantiate(path, &backstage); });
        }
}

} // namespace
} // namespace Lumbrook

int main(int argc, char** argv)
{
    if (argc != 3) {
        Engine::Log("usage: lumbrook-verify ASSETS SCRATCH-FOLDER");
        return EXIT_FAILURE;
    }
    Lumbrook::Try([&] { Lumbrook::Verify(argv[1], argv[2]); });
    return Engine::loggedLines == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
