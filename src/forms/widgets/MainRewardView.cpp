/*
 * Mirrors the open board's waiting items, redrawn on each change message, and passes a tap first
 * to the guide and then to the board.
 */
#include "forms/widgets/MainRewardView.h"

#include "board/BoardManager.h"
#include "framework/GameMain.h"
#include "framework/Messages.h"
#include "framework/assets/SoundExtension.h"
#include "framework/ui/UIHelper.h"
#include "meta/guide/GuideManager.h"

namespace Lumbrook {
namespace {

// Where the list of orders begins.
constexpr float ListOffsetAlone = 100;
constexpr float ListOffsetBeside = 220;

} // namespace

MainRewardView::MainRewardView(Mount mount) : View(mount)
{
    OnClick("", &MainRewardView::Click);
}

void MainRewardView::Open(Widget* beside)
{
    const auto reflash = [this, beside] {
        Init(GameMain::Board().RewardItems());
        // Init has to run first, since it sets whether this bar is active: the neighbour then
        // starts at 220 next to a shown bar, or at 100 when it is hidden.
        if (beside)
            beside->SetLeftOffset(Active() ? ListOffsetBeside : ListOffsetAlone);
    };
    Subscribe<OnBottomItemChangeEventArgs>(reflash);
    // The message reports later changes only, so the first drawing is made here.
    reflash();
}

void MainRewardView::Init(const std::vector<int>& itemIds)
{
    SetActive(!itemIds.empty());
    // front() below needs at least one item.
    if (itemIds.empty())
        return;
    RewardImage.Show(UIHelper::GetGameSprite(itemIds.front()));
    RewardNumText.SetNumber(std::ssize(itemIds));
}

void MainRewardView::Click()
{
    SoundExtension::PlayUISound(SoundID::UI_Click);
    GameMain::GuideManager().ClickBottomItem();
    GameMain::Board().RemoveRewardItem(RewardImage.WorldPosition());
}

} // namespace Lumbrook
