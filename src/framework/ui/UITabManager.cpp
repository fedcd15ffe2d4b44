/*
 * Clicks reach Show through ClickTab, and Show marks one tab and activates the page of the same
 * index, switching off the rest.
 */
#include "framework/ui/UITabManager.h"

namespace Pellfold {

void UITab::Selected(bool enable) const
{
    if (Node* mark = Root().Find("Selected"))
        mark->SetActive(enable);
}

UITabManager::UITabManager(Mount mount) : View(mount)
{
    for (size_t index = 0; index < Tabs.size(); ++index)
        Tabs[index].OnClick("", [this, index] { ClickTab(index); });
}

void UITabManager::ClickTab(size_t index)
{
    if (index != curIndex)
        Show(index);
}

void UITabManager::Show(size_t index)
{
    // An index needs both a tab and a page: with 4 tabs and 3 pages, 3 is refused and the present
    // page stays.
    if (index >= Tabs.size() || index >= Contexts.size())
        return;
    curIndex = index;
    for (size_t i = 0; i < Tabs.size(); ++i)
        Tabs[i].Selected(i == index);
    for (size_t i = 0; i < Contexts.size(); ++i)
        Contexts[i].Selected(i == index);
}

void UITabManager::Hide() const
{
    if (curIndex < Contexts.size())
        Contexts[curIndex].Selected(false);
}

} // namespace Pellfold
