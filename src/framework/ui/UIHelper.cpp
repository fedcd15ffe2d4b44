/*
 * Finds the sprite, sound and flight target of a reward. Pictures and sounds come from fixed
 * tables or the item's row, while targets are the landmarks that SetEndPos stored in the shared
 * UIHelper. Reward types and items share one range of ids, split at FirstItemId.
 */
#include "framework/ui/UIHelper.h"

#include "data/BoardRows.h"
#include "framework/GameConstant.h"
#include "framework/Shorthands.h"
#include "framework/assets/ArtComponent.h"

namespace Lumbrook {
namespace {

constexpr Lookup<SoundID, 5, RewardType> EffectSounds{{
    {RewardType::Gold, SoundID::UI_Gold},
    {RewardType::Diamond, SoundID::UI_Diamond},
    {RewardType::Exp, SoundID::UI_Xp},
    {RewardType::Energy, SoundID::UI_Energy},
    {RewardType::InfiniteEnergy, SoundID::UI_Energy},
}};

// Infinite energy shares the picture of plain energy, as it shares its sound above. The size in
// the type has to grow with each entry added.
constexpr Lookup<const char*, 5, RewardType> EffectImages{{
    {RewardType::Gold, GameConstant::GoldUISprite},
    {RewardType::Diamond, GameConstant::DiamondUISprite},
    {RewardType::Exp, GameConstant::ExpUISprite},
    {RewardType::Energy, GameConstant::EnergyUISprite},
    {RewardType::InfiniteEnergy, GameConstant::EnergyUISprite},
}};

} // namespace

const Sprite* UIHelper::GetRewardSprite(RewardType type)
{
    return ArtExtension::GetUISprite(EffectImages[type]);
}

const Sprite* UIHelper::GetRewardSprite(int id)
{
    // The id equal to FirstItemId is already an item; only smaller ones are cast to a reward type.
    return id < GameConstant::FirstItemId ? GetRewardSprite(static_cast<RewardType>(id)) : GetGameSprite(id);
}

const Sprite* UIHelper::GetGameSprite(int itemId)
{
    // A bridge never stands on a board, so its picture is with the interface's.
    const DRItem& item = Table<DRItem>()[itemId];
    return item.Category == GameConstant::BridgeCategory ? ArtExtension::GetUISprite(item.Image)
                                                         : ArtExtension::GetGameSprite(item.Image);
}

SoundID UIHelper::EffectSound(RewardType type)
{
    return EffectSounds[type];
}

std::optional<Vec3> UIHelper::EffectEndPos(RewardType type)
{
    const auto& targets = The<UIHelper>().effectEndPos;
    const auto found = targets.find(type);
    // None means that SetEndPos was never called for this type. An entry whose handle holds no
    // node still returns a point, the origin, so callers can't tell that case by the optional.
    return found == targets.end() ? std::nullopt : std::optional(found->second.Get());
}

} // namespace Lumbrook
