// The flourish that plays over a task as its scenery changes.
#pragma once

#include "engine/core/Markup.h"
#include "engine/scene/Rig.h"
#include "framework/Entity.h"

namespace Lumbrook {

struct MagicRepairData : EntityData {
    using EntityData::EntityData;
};

class MagicRepairEntity : public Entity {
public:
    using Entity::Entity;

    /// The animations count from 1.
    void PlayRepairAnim(int number);

private:
    void OnShow(const Argument& userData) override;

    Rig& rig = Bind<Rig>("Rig");
    std::vector<std::string> magicRepairNameList = Bind("MagicAnim").Source().Words("magicRepairNameList");
};

} // namespace Lumbrook
