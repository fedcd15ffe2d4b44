// The pictures that ride on a piece or lie on a cell. Most are nothing but their templates.
#pragma once

#include "engine/scene/SpriteRenderer.h"
#include "framework/Entity.h"

namespace Lumbrook {

/// Attaches itself to the piece that its record names, and goes when the piece does.
class PicShowEntity : public Entity {
public:
    using Entity::Entity;

protected:
    void OnShow(const Argument& userData) override;
};

/// An overlay with a sprite that shows a share.
class PicGaugeEntity : public PicShowEntity {
public:
    using PicShowEntity::PicShowEntity;

    void SetValue(float share) const { fillSprite.fillAmount = share; }

private:
    SpriteRenderer& fillSprite = Bind<SpriteRenderer>("fillSprite");
};

class PicBubbleEntity : public PicShowEntity {
    using PicShowEntity::PicShowEntity;

    void OnShow(const Argument& userData) override;
};

class SelectBGEntity : public Entity {
    using Entity::Entity;

    void OnShow(const Argument& userData) override;
};

// clang-format off
class PicLockedEntity : public Entity { using Entity::Entity; };
class PicTimerEntity : public PicGaugeEntity { using PicGaugeEntity::PicGaugeEntity; };
class PicProgressEntity : public PicGaugeEntity { using PicGaugeEntity::PicGaugeEntity; };
class PicPaperBoxEntity : public PicShowEntity { using PicShowEntity::PicShowEntity; };
class PicSpiderNetEntity : public PicShowEntity { using PicShowEntity::PicShowEntity; };
class PicDoneTaskEntity : public PicShowEntity { using PicShowEntity::PicShowEntity; };
class PicDoneTaskDailyEntity : public PicShowEntity { using PicShowEntity::PicShowEntity; };
class PicDoneTaskTreasureEntity : public PicShowEntity { using PicShowEntity::PicShowEntity; };
class EffectOutPutEntity : public PicShowEntity { using PicShowEntity::PicShowEntity; };
class EffectChestOpenEntity : public PicShowEntity { using PicShowEntity::PicShowEntity; };
// clang-format on

} // namespace Lumbrook
