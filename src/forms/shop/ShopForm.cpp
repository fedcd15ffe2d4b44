/*
 * Builds the shop page and ties its scroll position to the tabs. A click on a tab goes through
 * GoCategory, which draws the sections again and scrolls to the chosen one. OnUpdate works the
 * other way: it finds the section nearest the point in focus and lights its tab. ScrollTo and
 * CurCategory mirror each other through Travel and FocusMargin, so a change to the formula of one
 * needs the matching change in the other.
 */
#include "forms/shop/ShopForm.h"

#include "forms/shop/ShopCurrencyCategory.h"
#include "forms/shop/ShopEnergyCategory.h"
#include "forms/shop/ShopGiftCategory.h"
#include "forms/shop/ShopShelfCategory.h"
#include "framework/assets/SoundExtension.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Lumbrook {
namespace {

/// As the page scrolls, the point in focus travels from this far below its top to this far above its bottom.
constexpr float FocusMargin = 375;

} // namespace

ShopForm::ShopForm(Mount mount) : DailyForm(mount)
{
    // ShopType values are cast to indexes into this vector and into Tabs, so the sections must be
    // added in the order of the enum.
    Categories.push_back(std::make_unique<ShopGiftCategory>(Part("Centent/Gift"), *this));
    Categories.push_back(std::make_unique<ShopDailyCategory>(Part("Centent/Daily"), *this));
    Categories.push_back(std::make_unique<ShopFlashCategory>(Part("Centent/Flash"), *this));
    Categories.push_back(std::make_unique<ShopEnergyCategory>(Part("Centent/Energy"), *this));
    Categories.push_back(std::make_unique<ShopDiamondCategory>(Part("Centent/Diamond"), *this));
    Categories.push_back(std::make_unique<ShopGoldCategory>(Part("Centent/Gold"), *this));

    for (size_t index = 0; index < Categories.size(); ++index)
        Tabs.at(index).OnClick("", [this, index] {
            SoundExtension::PlayUISound(SoundID::UI_Click);
            GoCategory(static_cast<ShopType>(index));
        });
    OnClick("CloseBtn", [this] { CloseBtnClick(); });
}

void ShopForm::OnOpen(const Argument& userData)
{
    DailyForm::OnOpen(userData);
    ScrollTo(userData.Or(ShopType::Gift));
}

void ShopForm::OnUpdate(float elapseSeconds)
{
    DailyForm::OnUpdate(elapseSeconds);
    // Asked on every frame, so that the gift tab goes when the last offer ends while the shop is
    // open.
    Tabs.front().SetActive(Categories.front()->Show());
    const ShopType current = CurCategory();
    // The exchange stores the new section and gives back the old one. Before the first update
    // litTab is empty and equals no section, so the tabs are set at least once.
    if (std::exchange(litTab, current) == current)
        return;
    for (size_t index = 0; index < Tabs.size(); ++index)
        Tabs[index].Selected(static_cast<ShopType>(index) == current);
}

void ShopForm::GoCategory(ShopType type)
{
    InitState();
    ScrollTo(type);
}

void ShopForm::InitState()
{
    for (const auto& category : Categories) {
        category->SetActive(category->Show());
        if (category->Active())
            category->Open();
    }
}

void ShopForm::ScrollTo(ShopType type)
{
    const auto index = static_cast<size_t>(type);
    // A hidden section has no place to scroll to, so the page goes to its top instead.
    const float target = Categories.at(index)->Active() ? DepthOf(index) : 0;
    // Position 1 is the top of the page. With content 2750 high, Travel is 2000: a section at
    // depth 1375 gives (1375 - 375) / 2000 = 0.5, and one at depth 300 is clamped to the top.
    ScrollRect.SetVerticalNormalizedPosition(1 - std::clamp((target - FocusMargin) / Travel(), 0.f, 1.f));
}

ShopType ShopForm::CurCategory() const
{
    // The same page scrolled halfway has its focus at 375 + 2000 * 0.5 = 1375. The lower limit of
    // 1 avoids a division by zero when there is nothing to scroll.
    const float focus = FocusMargin + Travel() * ScrollRect.Offset() / std::max(ScrollRect.Range(), 1.f);
    const auto distance = [&](size_t index) {
        // A hidden section gets the greatest distance, so it can't win against a shown one. On a
        // tie the earlier section stays, as the comparison is strict.
        return Categories[index]->Active() ? std::abs(DepthOf(index) - focus) : std::numeric_limits<float>::max();
    };
    size_t nearest = 0;
    for (size_t index = 1; index < Categories.size(); ++index)
        if (distance(index) < distance(nearest))
            nearest = index;
    return static_cast<ShopType>(nearest);
}

float ShopForm::DepthOf(size_t index) const
{
    // Places further down have a lower y, so the sign is turned to make depth grow downwards.
    return -Categories[index]->Root().LocalTransform().origin.y;
}

float ShopForm::Travel() const
{
    return ScrollRect.Content().Size().y - 2 * FocusMargin;
}

} // namespace Lumbrook
