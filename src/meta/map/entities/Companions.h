// Sophia and Ryder, who only stand at their points, in the animation that their templates start.
#pragma once

#include "framework/Entity.h"

namespace Lumbrook {

struct RoleSisterData : EntityData {
    using EntityData::EntityData;
};

class RoleSisterEntity : public Entity {
public:
    using Entity::Entity;
};

struct RoleBoyData : EntityData {
    using EntityData::EntityData;
};

class RoleBoyEntity : public Entity {
public:
    using Entity::Entity;
};

} // namespace Lumbrook
