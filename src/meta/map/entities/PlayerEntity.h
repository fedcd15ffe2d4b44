// The heroine, who walks a stretch of way near where the player is looking and then passes the time there.
#pragma once

#include "data/MapObjectInfo.h"
#include "meta/map/entities/FigureEntity.h"

namespace Lumbrook {

struct PlayerData : EntityData {
    PlayerData(int id, int typeId, const WayObjectAttr* way) : EntityData(id, typeId), WayAttr(way) { }

    const WayObjectAttr* WayAttr; ///< none while no way is open
};

class PlayerEntity : public FigureEntity {
public:
    using FigureEntity::FigureEntity;

    /// Her entrance in the opening lesson: she walks up to the first task.
    void ShowSecondState();
    /// Ignored while she walks.
    void ChangePosition(const WayObjectAttr& way);

private:
    void OnShow(const Argument& userData) override;
    void ShowFirstState();
    Routine Walk(WayObjectAttr way);

    Owner doing{this};
    bool isWalk = false;
};

} // namespace Lumbrook
