/*
 * Draws the dig from the saved records and lets a tap on a spot find one of the chests still
 * closed. TreasureDig holds a chest's id for each dug spot and zero or less for the others, so the
 * one list tells which spots are dug and which chests are found. InitState derives closeChests
 * from it, and Dig draws from that list, then calls InitState again so that a found chest isn't
 * drawn twice in a day.
 */
#include "forms/rewards/TreasureForm.h"

#include "engine/core/Random.h"
#include "engine/scene/Tweens.h"
#include "forms/widgets/TreasureRewardArgs.h"
#include "framework/GameMain.h"
#include "framework/Shorthands.h"
#include "framework/assets/ArtComponent.h"
#include "framework/assets/SoundExtension.h"
#include "meta/economy/MainUseDataManager.h"

#include <algorithm>

namespace Lumbrook {
namespace {

/// None if no chest has any weight.
const DRRewardTreasure* RandomOneChest(const std::vector<int>& chests)
{
    const auto& rows = Table<DRRewardTreasure>();
    // The weighted draw gives a position in chests, not an id, so it is mapped back before the row
    // is looked up.
    const int index = Game::Random().Weighted(chests, [&](int id) { return rows[id].Probability; });
    return index < 0 ? nullptr : &rows[chests[index]];
}

} // namespace

void ChestItem::SetState(bool open)
{
    CloseObj.SetActive(!open);
    OpenObj.SetActive(open);
}

void TreasureItem::Open(bool dug)
{
    ItemImage.Show(ArtExtension::GetUISprite(dug ? "UI_Icon_Pit" : "UI_Icon_Mountain"));
    Glint.SetActive(!dug);
}

TreasureForm::TreasureForm(Mount mount) : DailyForm(mount)
{
    OnClick("CloseBtn", [this] { CloseBtnClick(); });
    for (int spot = 0; spot < std::ssize(treasureItemList); ++spot)
        treasureItemList[spot].OnClick("", [this, spot] { Dig(spot); });
}

void TreasureForm::OnOpen(const Argument& userData)
{
    DailyForm::OnOpen(userData);
    // The form may have closed while the tip was still fading.
    TipObj.SetActive(false);
}

void TreasureForm::InitState()
{
    const MainUseDataManager& daily = GameMain::MainUseDataManager();
    const std::vector<int>& treasureDig = daily.TreasureDig();
    TreasureNumText.SetText(fmt::format("x{}", daily.TreasureKeyNum()));
    for (size_t spot = 0; spot < treasureItemList.size(); ++spot)
        treasureItemList[spot].Open(treasureDig.at(spot) > 0);

    // With digs of 0, 3, 0, 0, 0 the second spot is a pit, chest 3 stands open and closeChests
    // becomes 1, 2, 4, 5.
    closeChests.clear();
    for (int id = 1; id <= std::ssize(ChestItemList); ++id) {
        const bool found = std::ranges::count(treasureDig, id) > 0;
        ChestItemList[id - 1].SetState(found);
        if (!found)
            closeChests.push_back(id);
    }
}

void TreasureForm::Dig(int spot)
{
    MainUseDataManager& daily = GameMain::MainUseDataManager();
    // A spot that is already dug ignores the tap, without a sound or a tip.
    if (daily.TreasureDig().at(spot) > 0)
        return;
    SoundExtension::PlayUISound(SoundID::UI_Click);
    if (daily.TreasureKeyNum() <= 0)
        return ShowNoShovelTip();

    if (const DRRewardTreasure* chest = RandomOneChest(closeChests)) {
        // The find is recorded and drawn before its pop-up opens.
        daily.DigOneTreasure(spot, chest->Id);
        InitState();
        TreasureRewardArgs::Create(ChestItemList[chest->Id - 1].OpenImage(), chest->Rewards()).Open();
    }
}

void TreasureForm::ShowNoShovelTip()
{
    // Repeated taps start the tip over. Without this, the fade of an earlier tap would go on and
    // hide the new tip too soon.
    TipObj.KillTweens();
    TipObj.SetActive(true);
    TipObj.alpha = 1;
    // Stays for one second, then fades for another.
    Play(Tweens::Fade(TipObj, 0, 1).After(1).Then([this] { TipObj.SetActive(false); }));
}

} // namespace Lumbrook
