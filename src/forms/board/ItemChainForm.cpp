/*
 * Opens on an item id, looks up its row and category, and fills two groups of elements: the levels
 * of the chain, and the chest's drops or the chain's sources. Both groups go through Resize, which
 * reuses elements. A tap on one closes the form and opens it again for that item.
 */
#include "forms/board/ItemChainForm.h"

#include "data/ResManager.h"
#include "framework/Shorthands.h"
#include "framework/assets/SoundExtension.h"
#include "framework/ui/UIExtension.h"

#include <string>
#include <vector>

namespace Lumbrook {
namespace {

// Ids run in blocks of this size, with the level in the last two digits.
constexpr int IdsPerChain = 100;
constexpr int ElementsPerRow = 4;

} // namespace

ItemChainForm::ItemChainForm(Mount mount) : UGuiForm(mount)
{
    OnClick("CloseBtn", [this] { CloseBtnClick(); });
}

void ItemChainForm::OnOpen(const Argument& userData)
{
    UGuiForm::OnOpen(userData);
    // An unknown id or category leaves an empty title and hides the sections.
    const DRItem* item = ResManager::GetItem(userData.As<int>());
    const DRCatagory* category = item ? ResManager::GetCategory(item->Category) : nullptr;
    showItemCatagory.SetText(category ? Localize(category->Name) : "");
    for (const auto& section : Sections.Children())
        section->SetActive(category != nullptr);
    if (category) {
        ShowChainItem(*item, *category);
        ShowLowItems(*item, *category);
    }
    // Measured last, since the sections shown above decide the height.
    Bg.SetHeight(Sections.Size().y);
}

void ItemChainForm::ShowChainItem(const DRItem& item, const DRCatagory& category)
{
    Resize(chain, transPa, category.MaxLevel);
    for (int level = 1; level <= category.MaxLevel; ++level) {
        // Integer division drops the level: 1203 becomes 1200, and level 5 then gives 1205.
        const int id = item.Id / IdsPerChain * IdsPerChain + level;
        chain[level - 1].Init(id, id == item.Id, false);
        // No arrow at the end of a row or of the chain: with 6 levels, 1, 2, 3 and 5 have one.
        chain[level - 1].ShowArrow(level % ElementsPerRow != 0 && level != category.MaxLevel);
    }
}

void ItemChainForm::ShowLowItems(const DRItem& item, const DRCatagory& category)
{
    const bool chest = item.Type == ItemType::Chest;
    const std::vector<int> ids = chest ? ResManager::GetChestDrops(item.Id) : category.FatherItems();
    showLowInfo.SetText(Localize(chest ? "May Contain" : "Created From"));
    showLowInfo.Parent()->SetActive(!ids.empty());
    transPa_low.SetActive(!ids.empty());
    Resize(lowItems, transPa_low, ids.size());
    for (size_t index = 0; index < ids.size(); ++index) {
        lowItems[index].Init(ids[index], false, true);
        lowItems[index].ShowArrow(false);
    }
}

void ItemChainForm::Resize(std::deque<ItemChainEle>& elements, Node& container, size_t count)
{
    // A deque leaves its elements in place as it grows, which matters because their click handlers
    // hold a pointer to them.
    while (elements.size() < count) {
        const Mount copy = Copy(itemChainEle, container);
        copy.root.name = "Item" + std::to_string(elements.size() + 1);
        elements.emplace_back(copy, [this](int itemId) { ShowItemChainInfo(itemId); });
    }
    for (size_t index = 0; index < elements.size(); ++index)
        elements[index].SetActive(index < count);
}

void ItemChainForm::ShowItemChainInfo(int itemId)
{
    SoundExtension::PlayUISound(SoundID::UI_Click);
    Close();
    UIExtension::OpenUIForm(UIFormId::ItemChainForm, itemId);
}

} // namespace Lumbrook
