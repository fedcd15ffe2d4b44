/*
 * Fills the form service in two steps: first the groups, each with a node of its own in the
 * stage's interface, then one factory per form template. No form is built here; the service
 * receives a function for each template and calls it with the mount when it wants the form. The
 * stage must exist beforehand, as the group nodes are added to it.
 */
#include "forms/FormCatalog.h"

#include "forms/board/FavorForm.h"
#include "forms/board/GameForm.h"
#include "forms/board/InventoryForm.h"
#include "forms/board/ItemChainForm.h"
#include "forms/board/SellConfirmForm.h"
#include "forms/board/UnLockForm.h"
#include "forms/events/ActivityRewardForm.h"
#include "forms/events/BranchEventForm.h"
#include "forms/events/BranchRewardForm.h"
#include "forms/events/BranchStoryForm.h"
#include "forms/home/LevelUpForm.h"
#include "forms/home/MainForm.h"
#include "forms/home/NoviceGuideForm.h"
#include "forms/home/ReviewForm.h"
#include "forms/home/RewardAdsForm.h"
#include "forms/home/RewardForm.h"
#include "forms/home/SettingForm.h"
#include "forms/home/TalkForm.h"
#include "forms/minigame/MiniGameForm.h"
#include "forms/rewards/GetShovelForm.h"
#include "forms/rewards/GoldEffectForm.h"
#include "forms/rewards/ItemAddForm.h"
#include "forms/rewards/ItemEffectForm.h"
#include "forms/rewards/LuckyForm.h"
#include "forms/rewards/SignInForm.h"
#include "forms/rewards/TreasureForm.h"
#include "forms/rewards/TreasureRewardForm.h"
#include "forms/shop/GiftForm.h"
#include "forms/shop/ShopForm.h"
#include "forms/system/LoadForm.h"
#include "forms/system/LoadFormOld.h"
#include "forms/system/SaveNoticeForm.h"
#include "forms/system/SaveQuitForm.h"
#include "forms/system/TipForm.h"
#include "forms/system/WaitForm.h"
#include "forms/tasks/RoleForm.h"
#include "forms/tasks/TaskForm.h"
#include "framework/assets/AssetUtility.h"
#include "framework/ui/UGuiGroupHelper.h"

namespace Lumbrook {
namespace {

/// From the back to the front.
constexpr std::array Groups{"Hud", "Dialog", "Guide", "Effect", "Curtain", "Notice", "Question"};

// Ties a template's name to the class that drives it. The class must be constructible from a
// Mount, or the instantiation fails to compile.
template <class Form>
void Add(FormService& forms, const char* templateName)
{
    // The service knows a form by its asset path, which is derived from the template's name. The
    // lambda captures nothing, so it can outlive this call, and each call of it makes a new form
    // owned by the caller.
    forms.Register(AssetUtility::GetUIFormAsset(templateName),
                   [](Mount mount) -> std::unique_ptr<FormLogic> { return std::make_unique<Form>(mount); });
}

} // namespace

void RegisterForms(FormService& forms)
{
    // The depth follows from the place in `Groups`: "Hud" gets 1 and "Question" gets 7. Inserting
    // a name moves all later groups one step further to the front.
    for (int depth = 1; const char* group : Groups) {
        // The interface takes ownership of the helper, and the group gets what Add returns. Helper
        // and group receive the same depth, so both agree on the order.
        forms.AddGroup(group, The<Stage>().Interface().Add(std::make_unique<UGuiGroupHelper>(depth)), depth);
        ++depth;
    }

    // A new form needs its header above and a line here. The compiler checks the class but not the
    // string, so a misspelt name shows up no earlier than at run time.
    Add<LoadForm>(forms, "LoadForm");
    // A separate class with a template of its own, not another name for LoadForm.
    Add<LoadFormOld>(forms, "LoadFormOld");
    Add<TipForm>(forms, "TipForm");
    Add<SaveNoticeForm>(forms, "SaveNoticeForm");
    Add<SaveQuitForm>(forms, "SaveQuitForm");
    Add<WaitForm>(forms, "WaitForm");
    Add<GoldEffectForm>(forms, "GoldEffectForm");
    Add<ItemEffectForm>(forms, "ItemEffectForm");
    Add<ItemAddForm>(forms, "ItemAddForm");
    Add<LuckyForm>(forms, "LuckyForm");
    Add<SignInForm>(forms, "SignInForm");
    Add<TreasureForm>(forms, "TreasureForm");
    Add<TreasureRewardForm>(forms, "TreasureRewardForm");
    Add<GetShovelForm>(forms, "GetShovelForm");
    Add<ShopForm>(forms, "ShopForm");
    Add<GiftForm>(forms, "GiftForm");
    Add<InventoryForm>(forms, "InventoryForm");
    Add<ItemChainForm>(forms, "ItemChainForm");
    Add<MiniGameForm>(forms, "MiniGameForm");
    // These lines name no group, so registering a form doesn't settle how far to the front it
    // appears.
    Add<GameForm>(forms, "GameForm");
    Add<SellConfirmForm>(forms, "SellConfirmForm");
    Add<UnLockForm>(forms, "UnLockForm");
    Add<FavorForm>(forms, "FavorForm");
    Add<BranchEventForm>(forms, "BranchEventForm");
    Add<BranchStoryForm>(forms, "BranchStoryForm");
    Add<BranchRewardForm>(forms, "BranchRewardForm");
    Add<ActivityRewardForm>(forms, "ActivityRewardForm");
    Add<TaskForm>(forms, "TaskForm");
    Add<RoleForm>(forms, "RoleForm");
    Add<MainForm>(forms, "MainForm");
    Add<LevelUpForm>(forms, "LevelUpForm");
    Add<NoviceGuideForm>(forms, "NoviceGuideForm");
    Add<ReviewForm>(forms, "ReviewForm");
    Add<RewardAdsForm>(forms, "RewardAdsForm");
    Add<RewardForm>(forms, "RewardForm");
    Add<SettingForm>(forms, "SettingForm");
    Add<TalkForm>(forms, "TalkForm");
}

} // namespace Lumbrook
