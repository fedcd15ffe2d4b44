// The player's wallet, energy, level and companions, and the way in which every reward reaches them.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "framework/Enums.h"
#include "framework/GameComponent.h"
#include "framework/ItemCount.h"

#include <optional>
#include <vector>

namespace Engine {
struct Sprite;
}

namespace Lumbrook {

/// `reflash` tells the top bar at once. `world` says that a position is on the board or the map, not the interface.
class GameManager : public GameComponent {
public:
    void Init() override;
    /// Starts a new day of the daily features and the shop if the date has changed since the last check.
    void CheckToday();

    GameMode CurEnterMode() const { return curEnterMode; }
    void SetCurEnterMode(GameMode mode) { curEnterMode = mode; }
    Vec3 CameraInitPos() const;
    void SetCameraInitPos(Vec3 position);

    // The wallet.
    int Gold() const;
    int Diamond() const;
    void AddGold(int num, bool reflash);
    void AddDiamond(int num, bool reflash);
    /// Spends all of it or nothing. With `goShop`, being short opens the shop where the currency is sold.
    bool ConsumeReward(RewardType type, int num, bool goShop);

    // Energy.
    int Energy() const;
    /// Seconds until the next point; 0 while none is coming.
    int CurEnergyTime() const { return curEnergyTime; }
    void AddEnergy(int num, bool reflash);
    /// Pays for one tap on a producer, or tells the player why not.
    bool UseEnergy();

    // Experience. Past the last level the bar stays full.
    int Level() const;
    int MaxLevel() const;
    bool LevelIsMax() const { return Level() > MaxLevel(); }
    int Exp() const;
    int CurMaxExp() const;
    float ExpAmount() const;
    void AddExp(int num, bool reflash);

    // Rewards. All are credited at once; only the top bar waits for a flight.
    /// A currency flies to the top bar, an item gives the main board a piece for each unit, and a bridge completes its
    /// task. `from` is a point of the interface; without one nothing flies.
    void Grant(ItemCount reward, std::optional<Vec3> from = {});
    void AddReward(RewardType type, int num, bool reflash);
    void AddReward(RewardType type, int num, Vec3 position, bool world);
    /// For a reward type or an item. Items don't fly.
    void AddReward(int id, int num, Vec3 position, bool world);
    /// A piece for each unit, flying to the reward bar as `image` or else as the item's own sprite.
    void AddItemReward(int itemId, int num, Vec3 position, const Sprite* image = nullptr);

    // Companions, by id (1002 and up) or by index (0 and up). Past the last star the bar stays full.
    int RoleNum() const;
    int RoleStar(int id) const;
    int RoleXp(int id) const;
    int RoleMaxXp(int id, int level) const;
    int RoleMaxXp(int index) const;
    std::vector<ItemCount> RoleReward(int id, int level) const;
    /// Whether a star can be claimed. A full bar alone doesn't say so.
    bool IsGetReward(int index) const;
    bool HasRoleReward() const;
    void AddRoleStar(int roleId, int num);
    /// Turns affection into the next star. Paying its reward is up to the caller.
    void GetRoleReward(int index, int maxXp);
    void UnlockRole();

private:
    void CheckEnergy();
    void RecheckEnergy();
    void RecoverEnergy(int seconds);
    void RecoverEnergyNum(int seconds);
    void StopRecoverEnergy();
    void LevelUp();
    static void Changed(RewardType type, int num, bool reflash);
    static void AddPieces(int itemId, int num);
    Routine AnnounceOnArrival(std::optional<int> flight, RewardType type, int num);

    GameMode curEnterMode = GameMode::Normal;
    int curEnergyTime = 0;
    Job energyTimer;
    int isShowEnergyShop = 0; ///< how often an empty tap has opened the shop in this run
};

} // namespace Lumbrook
