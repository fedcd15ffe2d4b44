/*
 * Settles a draw first and shows it afterwards. A button takes the price or plays an ad, then
 * StartAnim picks the winner, records it and gets a ticket for the prize. RunDraw plays the
 * highlight and pays that ticket. While isAnim is set the buttons do nothing and InitState leaves
 * the cells alone, so a change of day can't disturb a run.
 */
#include "forms/rewards/LuckyForm.h"

#include "engine/core/Random.h"
#include "framework/GameMain.h"
#include "framework/Shorthands.h"
#include "framework/assets/SoundExtension.h"
#include "framework/time/TimeUtility.h"
#include "meta/economy/GameManager.h"
#include "meta/economy/MainUseDataManager.h"
#include "services/AdsExtension.h"

#include <algorithm>
#include <array>

namespace Lumbrook {
namespace {

/// The price of each of a day's draws without an ad.
constexpr std::array Diamonds{0, 5, 10, 10, 15, 15, 20, 20, 30};

constexpr int Decoys = 10;
constexpr float HighlightSlowdown = 0.05f;
constexpr float CheerSeconds = 1;

int NextPrice()
{
    // A count past the end of the list keeps the last price: 2 gives 10, while 8 or more give 30.
    return Diamonds[std::clamp<int>(GameMain::MainUseDataManager().LuckyDiamondTime(), 0, Diamonds.size() - 1)];
}

/// The cells that the highlight visits, from the winner backwards, never resting on one twice in a row.
std::vector<int> HighlightRun(const std::vector<int>& noGet, int winner)
{
    std::vector<int> cells{noGet[winner]};
    // Needs two different cells in noGet, or it would never find one that differs from the last.
    // The result is the winner and 10 decoys, 11 cells in all. The winner's cell may come up again
    // among the decoys.
    while (cells.size() <= Decoys)
        if (const int cell = Game::Random().Pick(noGet); cell != cells.back())
            cells.push_back(cell);
    return cells;
}

} // namespace

LuckyForm::LuckyForm(Mount mount) : DailyForm(mount)
{
    OnClick("FreeBtnObj", &LuckyForm::DrawBtnClick);
    OnClick("DiamondBtnObj", &LuckyForm::DrawBtnClick);
    OnClick("AdsBtnObj", &LuckyForm::AdsBtnClick);
    OnClick("CloseBtn", [this] {
        if (!isAnim)
            CloseBtnClick();
    });
}

void LuckyForm::OnOpen(const Argument& userData)
{
    // Must come before DailyForm::OnOpen, which calls InitState: a flag left over from a run that
    // was cut short would keep the cells from being drawn.
    isAnim = false;
    canClose = true;
    Items[curSelect].Select(false);
    GetCanvas.SetActive(false);
    DailyForm::OnOpen(userData);
    UpdateTime();
    EveryFrame([this](float) { UpdateTime(); });
}

void LuckyForm::OnClose(bool isShutdown)
{
    // A form that closes in mid-run hasn't reached the payment in RunDraw, so the ticket is paid
    // here.
    if (!isShutdown)
        GameMain::Pending().Pay(prize);
}

void LuckyForm::InitState()
{
    // The records already hold the running draw's result, which mustn't show yet.
    if (isAnim)
        return;
    const std::vector<int>& won = GameMain::MainUseDataManager().LuckyGots();
    for (int cell = 0; cell < MainUseDataManager::LuckyCells; ++cell)
        Items.at(cell).Init(MainUseDataManager::GetLotteryTable(cell), std::ranges::count(won, cell) > 0);
    ReflashUI();
}

void LuckyForm::ReflashUI()
{
    const MainUseDataManager& daily = GameMain::MainUseDataManager();
    Btns.SetActive(!daily.LuckyLeft().empty());
    AllWonText.SetActive(!Btns.Active());
    FreeBtnObj.SetActive(daily.LuckyFree());
    DiamondBtnObj.SetActive(!daily.LuckyFree());
    DiamondText.SetNumber(NextPrice());
}

void LuckyForm::UpdateTime()
{
    // Called every frame, but the text is set only when the second has changed.
    if (const int64_t now = TimeUtility::currentTimeSecs(); std::exchange(time, now) == now)
        return;
    // Whole seconds left, so that the last second of the day reads zero and midnight starts again from the top.
    const DateTime left = DateTime::FromSeconds(SecondsPerDay - 1 - time % SecondsPerDay);
    // At 01:00:00 there are 86399 - 3600 = 82799 seconds left, shown as 22, 59 and 59.
    CountText.SetText(Localize("Reset after", left.hour, left.minute, left.second));
}

void LuckyForm::DrawBtnClick()
{
    if (isAnim)
        return;
    SoundExtension::PlayUISound(SoundID::UI_Click);
    // A free draw settles the condition at once, so ConsumeReward isn't called and no diamonds are
    // taken.
    if (GameMain::MainUseDataManager().LuckyFree()
        || GameMain::GameManager().ConsumeReward(RewardType::Diamond, NextPrice(), true))
        StartAnim(false);
}

void LuckyForm::AdsBtnClick()
{
    if (isAnim)
        return;
    SoundExtension::PlayUISound(SoundID::UI_Click);
    AdsExtension::ShowAds(AdsPosition::LuckyReward, [](bool ok) {
        if (ok)
            StartAnim(true);
    });
}

void LuckyForm::StartAnim(bool ads)
{
    MainUseDataManager& daily = GameMain::MainUseDataManager();
    // Copied before the win is recorded, so the list still contains the winner and its positions
    // hold for the whole run.
    Draw draw{daily.LuckyLeft()};
    if (draw.noGet.empty())
        return;

    // The win is recorded together with its price, so quitting during the run costs the player nothing.
    draw.winner = daily.RandomReward(draw.noGet);
    const DRLottery& row = MainUseDataManager::GetLotteryTable(draw.noGet[draw.winner]);
    daily.Get(row.Id, ads);
    draw.ticket = GameMain::Pending().Add({{row.Reward, row.Reward_Num}});

    // When the form is closed or busy with another draw, there is no show and the prize is paid at
    // once.
    if (auto* form = Game::UI().Find<LuckyForm>(); form && !form->isAnim)
        form->Start(form->RunDraw(std::move(draw)));
    else
        GameMain::Pending().Pay(draw.ticket, Vec3{0});
}

Routine LuckyForm::RunDraw(Draw draw)
{
    isAnim = true;
    canClose = false;
    prize = draw.ticket;
    GetCanvas.SetActive(false);
    ReflashUI();
    // The last cell left needs no run, and HighlightRun couldn't finish with only one to choose
    // from.
    if (draw.noGet.size() > 1)
        co_await Start(RunHighlight(HighlightRun(draw.noGet, draw.winner)));

    LuckyItem& cell = Items[draw.noGet[draw.winner]];
    cell.GetReward();
    GetCanvas.SetWorldPosition(cell.Root().WorldPosition());
    GetCanvas.SetActive(true);
    SoundExtension::PlayUISound(SoundID::UI_LuckyReward);
    co_await Seconds{CheerSeconds};

    GameMain::Pending().Pay(prize, cell.Root().WorldPosition());
    // Cleared before InitState, which would otherwise return early. That redraw also shows a new
    // day that began during the run.
    isAnim = false;
    canClose = true;
    InitState();
}

Routine LuckyForm::RunHighlight(std::vector<int> animList)
{
    // The list begins with the winner, so walking it backwards ends there. Each pause is 0.05
    // seconds longer than the one before: 11 cells take 0.05 up to 0.55, about 3.3 seconds
    // together.
    float animTime = 0;
    for (auto slot = animList.rbegin(); slot != animList.rend(); ++slot) {
        SetSelectPos(*slot);
        SoundExtension::PlayUISound(SoundID::UI_LuckySpin);
        animTime += HighlightSlowdown;
        co_await Seconds{animTime};
    }
}

void LuckyForm::SetSelectPos(int slot)
{
    // The old cell is switched off first, so a slot that is already selected stays lit.
    Items[std::exchange(curSelect, slot)].Select(false);
    Items[slot].Select(true);
}

} // namespace Lumbrook
