// The shop: one long page of sections, with a tab for each. Opened with the ShopType to scroll to, or with nothing.
#pragma once

#include "engine/ui/ScrollView.h"
#include "forms/rewards/DailyForm.h"
#include "forms/shop/ShopCategory.h"
#include "framework/ui/UITabManager.h"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace Lumbrook {

class ShopForm : public DailyForm {
public:
    explicit ShopForm(Mount mount);

    /// Lays the page out again and scrolls to that section.
    void GoCategory(ShopType type);
    /// The section that the page is scrolled to.
    ShopType CurCategory() const;

private:
    void OnOpen(const Argument& userData) override;
    void OnUpdate(float elapseSeconds) override;
    /// Draws every section again, where it is.
    void InitState() override;
    void ScrollTo(ShopType type);

    /// How far down the page the middle of a section lies.
    float DepthOf(size_t index) const;
    float Travel() const;

    ScrollView& ScrollRect = Bind<ScrollView>("ScrollRect");
    std::vector<std::unique_ptr<ShopCategory>> Categories; ///< by ShopType, like the tabs
    std::deque<UITab> Tabs = Each<UITab>("Tabs");
    std::optional<ShopType> litTab;
};

} // namespace Lumbrook
