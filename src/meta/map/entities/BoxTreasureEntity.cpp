/*
 * Gives a dig spot its place, reward and random cover, and hides it when its time is up.
 */
#include "meta/map/entities/BoxTreasureEntity.h"

#include "engine/core/Random.h"
#include "framework/Game.h"
#include "framework/assets/ArtComponent.h"
#include "framework/ui/UIExtension.h"

namespace Lumbrook {
namespace {

constexpr int CoverCount = 4;

} // namespace

BoxTreasureData::BoxTreasureData(int id, int typeId, const TreasureDotsObjectAttr& dot, const DRRewardTreasure& reward)
    : EntityData(id, typeId), RewardList(reward.Rewards())
{
    // The height also serves as depth: a dot at (3, 2) stands at (3, 2, 2).
    Position = {dot.Pos.x, dot.Pos.y, dot.Pos.y};
}

void BoxTreasureEntity::OnShow(const Argument& userData)
{
    Entity::OnShow(userData);
    cover.sprite =
        ArtExtension::GetMainSprite("General_Treasure_" + std::to_string(Game::Random().Range(1, CoverCount + 1)));
    EveryFrame([this](float elapseSeconds) {
        if ((time += elapseSeconds) > LifeSeconds)
            Hide();
    });
}

void BoxTreasureEntity::DigTreasure()
{
    // A handle is passed because the spot may hide itself while the form is open.
    UIExtension::OpenUIForm(UIFormId::RewardAdsForm, Handle<BoxTreasureEntity>(this));
}

} // namespace Lumbrook
