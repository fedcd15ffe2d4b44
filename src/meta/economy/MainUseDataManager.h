// The small daily features: signing in, the lucky wheel, infinite energy, the treasure dig and the map's ads.
#pragma once

#include "data/RewardRows.h"
#include "framework/GameComponent.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Lumbrook {

class MainUseDataManager : public GameComponent {
public:
    static constexpr int SignDays = 7;
    static constexpr int LuckyCells = 9;
    static constexpr int GrandPrizeWeight = 1;

    void Init() override;
    /// Today's wheel, shovels, dig and ads start afresh; signing in is open again.
    void StartNewDay();
    /// Counts today's claims as made: the daily rewards came back older than the wallet.
    void SettleOlder();

    // Signing in.
    int GetSignNum() const;
    /// True while today is still to be signed.
    bool GetSignState() const;
    bool ShowSignBtn() const { return GetSignNum() < SignDays; }
    void Sign();

    // The wheel.
    bool LuckyFree() const { return LuckyDiamondTime() == 0; }
    /// Today's draws without an ad.
    int LuckyDiamondTime() const;
    const std::vector<int>& LuckyGots() const;
    /// The cells that are still to be won today.
    std::vector<int> LuckyLeft() const;
    /// The position in `noGet` of the cell to be won next.
    int RandomReward(const std::vector<int>& noGet) const;
    /// Records a cell as won.
    void Get(int index, bool ads);

    // Infinite energy, in seconds.
    bool HasInfiniteEnergy() const { return leftInfiniteEnergyTime > 0; }
    int64_t GetInfiniteEnergyTime() const { return leftInfiniteEnergyTime; }
    void AddInfiniteEnergy(int64_t seconds);

    // The dig.
    bool TreasureIsOpen() const;
    int TreasureKeyNum() const;
    void SetTreasureKeyNum(int keys);
    void AddTreasureKey(int num);
    /// The chest found in each spot today, or 0.
    const std::vector<int>& TreasureDig() const;
    void DigOneTreasure(int index, int chest);

    // Ads at the map's dig spots.
    bool CanShowAds() const;
    void AddAdsNum();

    static std::string GetTalk(int id);
    static std::string GetFavorRandomTalk(int roleId);
    static const DRSignIn& GetSignInTable(int num);
    static const DRLottery& GetLotteryTable(int id);
    static const DRLevel& GetLevelTable(int level);

private:
    void StartInfiniteTimer();

    int64_t leftInfiniteEnergyTime = 0;
    Job InfiniteTimer;
};

} // namespace Lumbrook
