// One section of the shop's page, and what the sections with offers share: paying, granting and the reset countdown.
#pragma once

#include "data/RewardRows.h"
#include "engine/runtime/View.h"
#include "engine/ui/Label.h"
#include "framework/Namespaces.h"

namespace Lumbrook {

class ShopForm;

class ShopCategory : public View {
public:
    ShopCategory(Mount mount, ShopForm& form) : View(mount), Form(form) { }

    virtual bool Show() const { return true; }
    /// Draws the section afresh. It runs each time the page is laid out, so it replaces whatever it started before.
    virtual void Open() = 0;

protected:
    /// Takes the row's price. When the player is short, says so and scrolls to where that currency is sold.
    bool Buy(const DRShop& row) const;
    /// `from` is the point of the interface at which the reward appears.
    static void GetReward(const DRShop& row, Vec3 from);
    void ShowResetTime(Label& timeText);

    ShopForm& Form;

private:
    Job resetCountdown;
};

} // namespace Lumbrook
