// One picture of a task's scenery.
#pragma once

#include "engine/scene/SpriteRenderer.h"
#include "framework/Entity.h"

namespace Lumbrook {

struct BoxData : EntityData {
    BoxData(int id, int typeId, int markerId, std::string imageName)
        : EntityData(id, typeId), TaskId(markerId), ImageName(std::move(imageName))
    {
    }

    int TaskId; ///< the entity id of its marker
    std::string ImageName;
};

class BoxEntity : public Entity {
public:
    using Entity::Entity;

    /// Rises, fades and then hides.
    void FadeAway();

private:
    void OnShow(const Argument& userData) override;

    SpriteRenderer& picture = Bind<SpriteRenderer>("Picture");
};

} // namespace Lumbrook
