// The way to every manager of the living App. Include the header of the manager you use.
#pragma once

#include "engine/core/Living.h"
#include "framework/Namespaces.h"

namespace Lumbrook {

class ActivityManager;
class BoardActivityManager;
class BoardEventManager;
class BoardMainManager;
class BoardManager;
class BranchManager;
class GameManager;
class GuideManager;
class MainUseDataManager;
class MapManager;
class PendingRewards;
class ResManager;
class ShopManager;
class TaskManager;

class GameMain {
public:
    static Lumbrook::MapManager& MapManager() { return The<Lumbrook::MapManager>(); }
    static Lumbrook::TaskManager& TaskManager() { return The<Lumbrook::TaskManager>(); }
    static Lumbrook::GameManager& GameManager() { return The<Lumbrook::GameManager>(); }
    static Lumbrook::ShopManager& ShopManager() { return The<Lumbrook::ShopManager>(); }
    static ResManager& Res() { return The<ResManager>(); }
    static Lumbrook::MainUseDataManager& MainUseDataManager() { return The<Lumbrook::MainUseDataManager>(); }
    static Lumbrook::GuideManager& GuideManager() { return The<Lumbrook::GuideManager>(); }
    static Lumbrook::BranchManager& BranchManager() { return The<Lumbrook::BranchManager>(); }
    static Lumbrook::ActivityManager& ActivityManager() { return The<Lumbrook::ActivityManager>(); }
    static PendingRewards& Pending() { return The<PendingRewards>(); }
    static BoardMainManager& BoardMain() { return The<BoardMainManager>(); }
    static BoardEventManager& BoardEvent() { return The<BoardEventManager>(); }
    static BoardActivityManager& BoardActivity() { return The<BoardActivityManager>(); }

    /// The board that is open, or on the map the main board. There is none before the map is first entered.
    static BoardManager& Board() { return *The<GameMain>().board; }
    static bool HasBoard() { return The<GameMain>().board != nullptr; }
    static void SetBoard(BoardManager& manager) { The<GameMain>().board = &manager; }

private:
    BoardManager* board = nullptr;
};

} // namespace Lumbrook
