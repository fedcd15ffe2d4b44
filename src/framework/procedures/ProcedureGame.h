// Runs while a board is shown, until the player goes back to the map.
#pragma once

#include "engine/runtime/ProcedureService.h"
#include "framework/Enums.h"
#include "framework/Namespaces.h"

namespace Lumbrook {

class ProcedureGame : public Procedure {
public:
    GameMode CurMode() const { return curMode; }
    void GoMain();

private:
    void OnEnter() override;
    void OnUpdate(float elapseSeconds) override;
    void OnLeave(bool isShutdown) override;

    void LoadBackground() const;

    GameMode curMode = GameMode::Undefined;
    int mGameForm = 0; ///< its serial id
    bool mGoMain = false;
};

} // namespace Lumbrook
