// How rewards look and sound, and the places on the HUD that they fly to.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "framework/Enums.h"
#include "framework/Namespaces.h"

#include <map>

namespace Lumbrook {

/// A point of the interface that a HUD has published. It follows its node, also when the window is resized.
class Landmark {
public:
    void Set(Node& target) { node = &target; }
    Vec3 Get() const { return node ? node->WorldPosition() : Vec3{0}; }

private:
    Handle<Node> node;
};

class UIHelper {
public:
    static const Sprite* GetRewardSprite(RewardType type);
    /// For a reward type or an item.
    static const Sprite* GetRewardSprite(int id);
    static const Sprite* GetGameSprite(int itemId);
    static SoundID EffectSound(RewardType type);

    static void SetEndPos(RewardType type, Node& target) { The<UIHelper>().effectEndPos[type].Set(target); }
    static std::optional<Vec3> EffectEndPos(RewardType type);

    static Landmark& MainRewardPos() { return The<UIHelper>().mainReward; }
    static Landmark& BranchRewardPos() { return The<UIHelper>().branchReward; }
    static Landmark& BranchExpPos() { return The<UIHelper>().branchExp; }
    static Landmark& GameBackMainPos() { return The<UIHelper>().gameBackMain; }
    static Landmark& MainTaskCompletePos() { return The<UIHelper>().mainTaskComplete; }
    static Landmark& LevelUpClaimPos() { return The<UIHelper>().levelUpClaim; }
    static Landmark& GameBagPos() { return The<UIHelper>().gameBag; }
    static Landmark& GameTreasurePos() { return The<UIHelper>().gameTreasure; }
    /// The deliver button of the foremost main order, and the star counter beside the orders.
    static Landmark& GameDeliverPos() { return The<UIHelper>().gameDeliver; }
    static Landmark& GameStarPos() { return The<UIHelper>().gameStar; }

private:
    std::map<RewardType, Landmark> effectEndPos;
    Landmark mainReward, branchReward, branchExp, gameBackMain, mainTaskComplete, levelUpClaim, gameBag, gameTreasure;
    Landmark gameDeliver, gameStar;
};

} // namespace Lumbrook
