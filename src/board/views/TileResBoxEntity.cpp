/*
 * Runs a generator's stock, which time fills and which taps, or free cells around an AutoDrop one,
 * draw down. PreTimer makes units while there is stock and room for more, and the inherited wait
 * runs once the stock is gone. A NoTimeCold generator uses neither and is replaced or removed when
 * empty. When the view is shown, the saved ColdTime tells how much was made in the meantime.
 */
#include "board/views/TileResBoxEntity.h"

#include "board/BoardManager.h"
#include "board/overlays/Overlays.h"
#include "framework/GameMain.h"
#include "framework/Messages.h"
#include "framework/assets/SoundExtension.h"
#include "framework/time/TimeComponent.h"
#include "framework/time/TimeUtility.h"
#include "meta/economy/GameManager.h"

namespace Lumbrook {
namespace {

constexpr float AutoDropDelay = 1;

} // namespace

void TileResBoxEntity::StartWorking()
{
    if (ResData().ResType() != ResBoxType::NoTimeCold)
        InitNormal();
    if (ResData().ResType() == ResBoxType::AutoDrop)
        Subscribe<TileChangeEventArgs>([this] { AutoDrop(); });
    AutoDropSoon();
    ShowOutPut();
}

// Catches up with the time for which the generator had no view.
void TileResBoxEntity::InitNormal()
{
    const int64_t elapsed = TimeUtility::currentTimeSecs() - ResData().ColdTime();
    // A unit begun in the future, as after the clock was set back, counts as no time instead of
    // taking stock away.
    if (ResData().SaveNum() > 0)
        Produce(std::max<int64_t>(0, elapsed));
    else if (elapsed < 0)
        StartTime(-elapsed);
    else
        OnWaitOver(elapsed);
}

void TileResBoxEntity::Produce(int64_t seconds)
{
    TileResBoxData& data = ResData();
    // At 60 seconds a unit, 130 seconds add 2 units, and the next has 10 seconds done and 50 left.
    data.SetSaveNum(seconds / data.DropTime());
    if (data.SaveNum() >= data.MaxNum())
        return StopProducing();

    const int begun = static_cast<int>(seconds % data.DropTime());
    data.SetColdTime(TimeUtility::currentTimeSecs() - begun);
    curPreTime = data.DropTime() - begun;
    if (!PreTimer.Running())
        PreTimer = Game::Time().AddTimer(*this, Timer::Create(1, 1, [this](int elapsed) { PreTimerAction(elapsed); }));
}

void TileResBoxEntity::PreTimerAction(int elapsed)
{
    curPreTime -= elapsed;
    // The seconds past the end go to the next unit: at 60 a unit and curPreTime at -5, Produce
    // gets 65, which is one unit and 5 seconds.
    if (curPreTime <= 0)
        Produce(int64_t{ResData().DropTime()} - curPreTime);
}

void TileResBoxEntity::StopProducing()
{
    PreTimer.Stop();
    curPreTime = 0;
}

TileTimedEntity::Wait TileResBoxEntity::WholeWait() const
{
    return {ResData().DropTime() * ResData().MinNum(), ResData().SpeedupPrice()};
}

void TileResBoxEntity::OnWaitOver(int64_t overshoot)
{
    ResData().SetSaveNum(ResData().MinNum());
    Produce(overshoot);
    ShowOutPut();
    AutoDropSoon();
}

void TileResBoxEntity::Click()
{
    TileEntity::Click();
    if (Bubble() || ResData().SaveNum() == 0)
        return;
    if (BoardTile* target = NearestEmptyTile(); target && GameMain::GameManager().UseEnergy())
        GetOneRes(*target);
}

void TileResBoxEntity::GetOneRes(BoardTile& target)
{
    ResData().SetSaveNum(-1);
    ShowOutPut();
    CheckNum();
    if (Drop(ResData().RandomOneDrop(), target))
        SoundExtension::PlaySound(SoundID::ChestDrop);
}

void TileResBoxEntity::CheckNum()
{
    TileResBoxData& data = ResData();
    if (data.ResType() == ResBoxType::NoTimeCold) {
        if (data.SaveNum() == 0)
            UseUp();
    } else if (data.SaveNum() == 0) {
        // What has been made of the current unit counts towards the cooldown.
        const int cooldown = WholeWait().seconds - (data.DropTime() - curPreTime);
        // With units of 60 seconds, a recharge of 10 and 40 seconds left on the current unit, the
        // wait is 600 - (60 - 40) = 580 seconds.
        data.SetColdTime(TimeUtility::currentTimeSecs() + cooldown);
        // This clears curPreTime, so it must come after the cooldown has been worked out from it.
        StopProducing();
        StartTime(cooldown);
    } else if (!PreTimer.Running()) {
        // A full store had stopped the timer, so the unit that fills the new gap begins now.
        Produce(0);
    }
}

void TileResBoxEntity::UseUp() const
{
    if (const int surplus = ResData().ChangeToId(); surplus > 0)
        GameMain::Board().ChangeTile(*this, surplus);
    else
        GameMain::Board().RemoveTile(*this, true);
}

void TileResBoxEntity::AutoDrop()
{
    // The type is checked here because AutoDropSoon calls this for the other types too.
    if (ResData().ResType() != ResBoxType::AutoDrop || Bubble() || IsMoving())
        return;
    for (BoardTile* target : GameMain::Board().Grid().GetEightEmpty(Row(), Col()))
        if (ResData().SaveNum() > 0)
            GetOneRes(*target);
}

void TileResBoxEntity::AutoDropSoon()
{
    Delay(AutoDropDelay, [this] { AutoDrop(); });
}

void TileResBoxEntity::ShowOutPut()
{
    outPutEntity.Set(ResData().SaveNum() > 0, ShowEffectOutPut, *this);
}

} // namespace Lumbrook
