// The five illustrated pages of the opening, seen through a camera of their own that hides the map.
#pragma once

#include "engine/core/Markup.h"
#include "engine/scene/Rig.h"
#include "framework/Entity.h"

namespace Lumbrook {

struct StartAnimData : EntityData {
    using EntityData::EntityData;
};

class StartAnimEntity : public Entity {
public:
    using Entity::Entity;

    void Anim2() { TurnTo(2); }
    void Anim3() { TurnTo(3); }
    void Anim4() { TurnTo(4); }
    void Anim5() { TurnTo(5); }

private:
    void OnShow(const Argument& userData) override;
    void TurnTo(int page);

    Rig& rig = Bind<Rig>("Rig");
    /// The first page, then the turn to each further page and that page.
    std::vector<std::string> StartAnimationNameList = Bind("StartAnim").Source().Words("StartAnimationNameList");
};

} // namespace Lumbrook
