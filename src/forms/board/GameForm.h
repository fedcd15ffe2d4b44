// The HUD of every board: the top bar, the orders, the information bar and the feature buttons.
#pragma once

#include "forms/board/ItemInfoShow.h"
#include "forms/board/orders/MainTaskShow.h"
#include "forms/events/ActivityTaskShow.h"
#include "forms/events/BranchTaskShow.h"
#include "forms/widgets/TopPanel.h"
#include "framework/Enums.h"
#include "framework/ui/UGuiForm.h"

#include <array>

namespace Lumbrook {

// A forward declaration is enough here, since the header holds only a pointer to the class.
class ProcedureGame;

/// Opened with the ProcedureGame.
class GameForm : public UGuiForm {
public:
    explicit GameForm(Mount mount);

    // Read-only access: a caller can ask for the bar and its chain button but cannot call Open,
    // which is not const.
    const ItemInfoShow& InfoBar() const { return ItemInfoPanel; }

private:
    bool ClickBgClose() const override { return false; }
    void OnOpen(const Argument& userData) override;

    void OpenOrders(GameMode mode);
    // This and the two methods below can be const and still change the nodes, because the members
    // are references and pointers to nodes that the form does not contain.
    void InitTipState() const;
    void InitFuncState(GameMode mode) const;
    void SetTip(TipType type, bool show) const;

    void BackBtnClick();
    void OpenInventory();

    ProcedureGame* procedureGame = nullptr;
    // The type is qualified because the member has the same name and hides it inside the class.
    Lumbrook::TopPanel TopPanel{Part("TopPanel")};
    ItemInfoShow ItemInfoPanel{Part("ItemInfoPanel")};
    BranchTaskShow BranchTaskPanel{Part("BranchTaskPanel")};
    MainTaskShow MainTask{Part("MainTask")};
    ActivityTaskShow ActivityTask{Part("ActivityTask")};
    Node& BackBtn = Bind("BackBtn");
    Node& InventoryBtn = Bind("InventoryBtn");
    Node& ShopBtn = Bind("ShopBtn");
    Node& BranchStoryBtn = Bind("BranchStoryBtn");
    Node& RoleBtn = Bind("RoleBtn");
    Node& TreasureBtn = Bind("TreasureBtn");
    /// By TipType.
    std::array<Node*, 3> Tips{&Bind("RoleBtn/Tip"), &Bind("ShopBtn/Tip"), &Bind("TreasureBtn/Tip")};
};

} // namespace Lumbrook
