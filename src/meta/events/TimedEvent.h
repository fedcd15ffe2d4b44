// What a story branch and the activity have in common: three days, a level, and a track of free and pass rewards.
#pragma once

#include "framework/GameComponent.h"

#include <cstdint>
#include <vector>

namespace Lumbrook {

struct DRBranchLevel;

/// The two columns of a track.
enum class RewardKind { Normal = 1, Ticket = 2 };

struct TrackReward {
    int id;
    int count;
    int quality; ///< how grand a frame it is shown in

    bool operator==(const TrackReward&) const = default;
};

class TimedEvent : public GameComponent {
public:
    static constexpr int MaxBranchLevel = 11; ///< the rows of a track, from level 0
    static constexpr int TopLevel = MaxBranchLevel - 1;
    static constexpr int Days = 3;

    /// The home screen points at the event's button from the level that unlocks it until its first tap.
    bool ShowArrow = false;

    bool IsRunning() const { return LevelTableId(0) != 0; }
    /// A running event whose days are over. It ends with GetUnGetReward.
    bool IsTimeOut() const { return IsRunning() && SecondsLeft() == 0; }
    int64_t SecondsLeft() const;

    int Level() const { return Saved().level; }
    /// At the top level the bar stays full.
    int CurExp() const { return Level() == TopLevel ? CurMaxExp() : Saved().exp; }
    int CurMaxExp() const;
    virtual int LevelTableId(int level) const = 0;

    TrackReward RewardOf(int level, RewardKind kind) const;
    bool NormalGot(int level) const;
    bool TicketGot(int level) const;
    bool CanClaim(int level, RewardKind kind) const;
    /// Records a claim, for the caller to pay. False, and nothing changes, if the reward isn't there to be claimed.
    bool GetReward(int level, RewardKind kind);
    /// Whether the track's red dot is lit.
    bool HasReward() const { return hasReward; }

    bool HasTicket() const { return Saved().boughtTicket == 1; }
    void BuyTicket();

    /// Ends the event and returns what was left to claim, which the caller must hand to PendingRewards at once.
    std::vector<TrackReward> GetUnGetReward();

    /// For a record that came back from a backup older than the wallet: every reward reached counts as claimed, as
    /// it may have been since, which costs at most those not yet claimed.
    void SettleOlder();

protected:
    /// The track's fields within an event's saved record.
    struct Track {
        int& level;
        int& exp;
        int64_t& endTime;
        int& boughtTicket;
        std::vector<int>& rewards;
        std::vector<int>& tickets;
    };

    virtual Track Saved() const = 0;
    virtual void Save() const = 0;
    /// Marks the record as holding no event.
    virtual void End() = 0;
    virtual void OnLevelUp() = 0;

    void StartTrack();
    /// Gains one level at most.
    void AddExp(int num);
    void ReflashReward();

private:
    const DRBranchLevel& LevelRow(int level) const;
    std::vector<TrackReward> Unclaimed() const;

    bool hasReward = false;
};

} // namespace Lumbrook
