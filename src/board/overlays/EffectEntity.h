// Effects that play for a while and then hide themselves.
#pragma once

#include "framework/Entity.h"

namespace Lumbrook {

struct EffectData : EntityData {
    EffectData(int id, int typeId, int taskId, int removeId)
        : EntityData(id, typeId), TaskId(taskId), RemoveId(removeId)
    {
    }

    int TaskId; ///< if above 0, the entity that the effect is attached to, and from which `Position` is measured
    int RemoveId;
};

class EffectEntity : public Entity {
public:
    using Entity::Entity;

    int RemoveId() const { return Data<EffectData>().RemoveId; }

protected:
    virtual float StandTime() const { return 2; }
    virtual bool AutoRemove() const { return true; }

    void OnShow(const Argument& userData) override;
};

struct EffectMergeData : EffectData {
    using EffectData::EffectData;
};

class EffectMergeEntity : public EffectEntity {
    using EffectEntity::EffectEntity;

    float StandTime() const override { return 1; }
};

} // namespace Lumbrook
