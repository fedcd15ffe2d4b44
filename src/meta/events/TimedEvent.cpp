/*
 * Runs the track on fields that Saved() hands out as references, so a change lands in the
 * subclass's record and then needs Save. Exp raises the level, the level opens rewards, and
 * CanClaim is the one test shared by claiming, settling and the list of leftovers. ReflashReward
 * fires its event only when the answer to whether anything waits has changed.
 */
#include "meta/events/TimedEvent.h"

#include "data/RewardRows.h"
#include "framework/Messages.h"
#include "framework/Shorthands.h"
#include "framework/time/TimeUtility.h"

#include <algorithm>

namespace Lumbrook {

int64_t TimedEvent::SecondsLeft() const
{
    return std::max<int64_t>(Saved().endTime - TimeUtility::currentTimeSecs(), 0);
}

int TimedEvent::CurMaxExp() const
{
    return LevelRow(Level()).Exp;
}

TrackReward TimedEvent::RewardOf(int level, RewardKind kind) const
{
    const DRBranchLevel& row = LevelRow(level);
    if (kind == RewardKind::Normal)
        return {row.Reward, row.Reward_Num, row.Reward_Lev1};
    return {row.Ticket, row.Ticket_Num, row.Reward_Lev2};
}

bool TimedEvent::NormalGot(int level) const
{
    return std::ranges::count(Saved().rewards, level) > 0;
}

bool TimedEvent::TicketGot(int level) const
{
    return std::ranges::count(Saved().tickets, level) > 0;
}

bool TimedEvent::CanClaim(int level, RewardKind kind) const
{
    // The clock isn't asked, so rewards reached stay claimable after time runs out, until End.
    // Level 0 is open from the start.
    if (!IsRunning() || level > Level())
        return false;
    return kind == RewardKind::Normal ? !NormalGot(level) : HasTicket() && !TicketGot(level);
}

bool TimedEvent::GetReward(int level, RewardKind kind)
{
    if (!CanClaim(level, kind))
        return false;
    (kind == RewardKind::Normal ? Saved().rewards : Saved().tickets).push_back(level);
    Save();
    ReflashReward();
    return true;
}

void TimedEvent::SettleOlder()
{
    for (int level = 0; level <= Level(); ++level)
        for (const RewardKind kind : {RewardKind::Normal, RewardKind::Ticket})
            if (CanClaim(level, kind))
                (kind == RewardKind::Normal ? Saved().rewards : Saved().tickets).push_back(level);
    Log("the event's track is older than the wallet: every reward reached counts as claimed");
    Save();
    ReflashReward();
}

void TimedEvent::BuyTicket()
{
    Saved().boughtTicket = 1;
    Save();
    ReflashReward();
}

std::vector<TrackReward> TimedEvent::GetUnGetReward()
{
    // Collected before End, after which CanClaim would refuse them.
    std::vector<TrackReward> rewards = Unclaimed();
    End();
    Save();
    return rewards;
}

void TimedEvent::StartTrack()
{
    // The members are references, so this const object still writes to the record. The subclass
    // names its event first, since ReflashReward depends on it, and saves afterwards.
    const Track track = Saved();
    track.level = 0;
    track.exp = 0;
    track.endTime = TimeUtility::DayLater(Days);
    track.boughtTicket = 0;
    track.rewards.clear();
    track.tickets.clear();
    ReflashReward();
}

void TimedEvent::AddExp(int num)
{
    const Track track = Saved();
    track.exp += num;
    // With 50 needed, 40 held and 25 gained, 15 carry over. The cost is taken before the level
    // goes up, as CurMaxExp then means the next level's. A remainder that would pay for another
    // level waits for the next gain.
    if (track.level < TopLevel && track.exp >= CurMaxExp()) {
        track.exp -= CurMaxExp();
        ++track.level;
        OnLevelUp();
    }
    // Also true right after the step to level 10, where the surplus is dropped.
    if (track.level == TopLevel)
        track.exp = CurMaxExp();
    Save();
    ReflashReward();
}

void TimedEvent::ReflashReward()
{
    const bool waiting = !Unclaimed().empty();
    if (waiting == hasReward)
        return;
    // Set before the event goes out, so that a listener asking HasReward gets the new answer.
    hasReward = waiting;
    Fire<BranchRewardTipEventArgs>(hasReward);
}

const DRBranchLevel& TimedEvent::LevelRow(int level) const
{
    return Table<DRBranchLevel>()[LevelTableId(level)];
}

std::vector<TrackReward> TimedEvent::Unclaimed() const
{
    std::vector<TrackReward> rewards;
    for (int level = 0; level <= Level(); ++level)
        for (const RewardKind kind : {RewardKind::Normal, RewardKind::Ticket})
            if (CanClaim(level, kind))
                rewards.push_back(RewardOf(level, kind));
    return rewards;
}

} // namespace Lumbrook
