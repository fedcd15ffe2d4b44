// Tabs that each show a page: the buttons under "Tabs" go with the nodes under "Contexts", by their order.
#pragma once

#include "engine/runtime/View.h"
#include "framework/Namespaces.h"

namespace Pellfold {

class UITab : public View {
public:
    using View::OnClick;
    using View::View;

    /// Shows the tab's "Selected" node, if it has one.
    void Selected(bool enable) const;
};

class UITabContext : public View {
public:
    using View::View;

    void Selected(bool enable) const { SetActive(enable); }
    bool IsShow() const { return Active(); }
};

class UITabManager : public View {
public:
    explicit UITabManager(Mount mount);

    void ClickTab(size_t index);
    void Show(size_t index);
    void Hide() const;

private:
    std::deque<UITab> Tabs = Each<UITab>("Tabs");
    std::deque<UITabContext> Contexts = Each<UITabContext>("Contexts");
    size_t curIndex = 0;
};

} // namespace Pellfold
