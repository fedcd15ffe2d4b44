// A dig spot, which offers its treasure for an ad and is gone after a minute.
#pragma once

#include "data/MapObjectInfo.h"
#include "data/RewardRows.h"
#include "engine/scene/SpriteRenderer.h"
#include "framework/Entity.h"

namespace Lumbrook {

struct BoxTreasureData : EntityData {
    BoxTreasureData(int id, int typeId, const TreasureDotsObjectAttr& dot, const DRRewardTreasure& reward);

    std::vector<ItemCount> RewardList;
};

class BoxTreasureEntity : public Entity {
public:
    static constexpr int LifeSeconds = 60;

    using Entity::Entity;

    const Sprite* BoxSprite() const { return cover.sprite; }
    /// Whole seconds since it appeared.
    int Time() const { return static_cast<int>(time); }
    const std::vector<ItemCount>& RewardList() const { return Data<BoxTreasureData>().RewardList; }

    /// Opens RewardAdsForm with a Handle<BoxTreasureEntity>.
    void DigTreasure();

private:
    void OnShow(const Argument& userData) override;

    SpriteRenderer& cover = Bind<SpriteRenderer>("Cover");
    float time = 0;
};

} // namespace Lumbrook
