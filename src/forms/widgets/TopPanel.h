// The bar at the top of both HUDs: level, energy, gold and diamonds. Rewards fly to the one that opened last.
#pragma once

#include "engine/runtime/View.h"
#include "engine/ui/Label.h"
#include "framework/Enums.h"
#include "framework/Namespaces.h"

namespace Lumbrook {

class TopPanel : public View {
public:
    explicit TopPanel(Mount mount);

    void Open();
    /// Closing the HUD does this too.
    void Close() { StopAll(); }

private:
    void ShowValue(RewardType type);
    void ShowLevel();
    void ShowEnergyGroup();
    void ShowEnergyTime();
    void ShowInfiniteTime();
    static void OpenLevelUpForm();
    static void OpenShop(ShopType page);

    Node& ExpTrans = Bind("ExpTrans");
    Node& EnergyTrans = Bind("EnergyTrans");
    Node& GoldTrans = Bind("GoldTrans");
    Node& DiamondTrans = Bind("DiamondTrans");
    Node& EnergyNormal = Bind("EnergyNormal");
    Node& EnergyInfinity = Bind("EnergyInfinity");
    Image& ExpImage = Bind<Image>("ExpImage");
    Label& LevelText = Bind<Label>("LevelText");
    Label& LevelExp = Bind<Label>("LevelExp");
    Label& EnergyText = Bind<Label>("EnergyText");
    Label& EnergyTimeText = Bind<Label>("EnergyTimeText");
    Label& InfinityTimeText = Bind<Label>("InfinityTimeText");
    Label& GoldText = Bind<Label>("GoldText");
    Label& DiamondText = Bind<Label>("DiamondText");
    Job countdown;
};

} // namespace Lumbrook
