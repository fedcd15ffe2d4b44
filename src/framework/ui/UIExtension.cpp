/*
 * Turns a form id into its table row and hands the row's asset, group and pause setting to the
 * form service. The tip and the flying rewards are built on the same call, so its refusals apply
 * to them too. For the flights, UIHelper supplies the target and, for reward types, the picture
 * and sound.
 */
#include "framework/ui/UIExtension.h"

#include "data/AssetRows.h"
#include "engine/runtime/FormService.h"
#include "framework/Shorthands.h"
#include "framework/assets/AssetUtility.h"
#include "framework/ui/EffectArgs.h"
#include "framework/ui/UIHelper.h"

namespace Lumbrook::UIExtension {

std::optional<int> OpenUIForm(UIFormId id, Argument userData)
{
    const DRUIForm* row = Table<DRUIForm>().Find(static_cast<int>(id));
    // A copy that is still loading counts as open, so two quick requests can't both get through
    // for a form that allows one.
    if (!row || (!row->AllowMultiInstance && IsOpenOrLoading(id)))
        return std::nullopt;
    return Game::UI().OpenUIForm(AssetUtility::GetUIFormAsset(row->AssetName), row->UIGroupName,
                                 Constant::AssetPriority::UIFormAsset, row->PauseCoveredUIForm, std::move(userData));
}

void CloseUIForm(FormLogic& form)
{
    Game::UI().CloseUIForm(form);
}

bool IsOpenOrLoading(UIFormId id)
{
    const DRUIForm* row = Table<DRUIForm>().Find(static_cast<int>(id));
    return row && Game::UI().IsOpenOrLoading(AssetUtility::GetUIFormAsset(row->AssetName));
}

void OpenTipForm(std::string_view key)
{
    // The key is copied into a string because the form may read it after the caller's view has
    // ended.
    OpenUIForm(UIFormId::TipForm, std::string(key));
}

std::optional<int> OpenGoldEffectForm(RewardType type, int num, Vec3 position, bool world,
                                      std::function<void()> endAction)
{
    const auto end = UIHelper::EffectEndPos(type);
    if (!end)
        return std::nullopt;
    // OpenUIForm may still refuse, which also returns none and drops endAction without calling it.
    return OpenUIForm(UIFormId::GoldEffectForm,
                      GoldEffectArgs{position, UIHelper::GetRewardSprite(type), *end, num, world, GoldEffectDir::Down,
                                     std::move(endAction), UIHelper::EffectSound(type)});
}

void OpenItemEffectForm(const Sprite* sprite, Vec3 start, std::function<void()> endAction)
{
    const Vec3 end = UIHelper::MainRewardPos().Get();
    // One icon flies, and its direction follows the height of the target: a y of 3 gives Down,
    // while 0 or less gives Up. An unpublished reward bar reads as 0 and so gives Up.
    OpenUIForm(UIFormId::GoldEffectForm,
               GoldEffectArgs{start, sprite, end, 1, false, end.y > 0 ? GoldEffectDir::Down : GoldEffectDir::Up,
                              std::move(endAction), SoundID::UI_Diamond});
}

} // namespace Lumbrook::UIExtension
