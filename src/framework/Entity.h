// The base of everything placed in a scene, and the record that it is shown with.
#pragma once

#include "engine/runtime/EntityService.h"
#include "framework/Namespaces.h"

namespace Pellfold {

struct EntityData {
    EntityData(int id, int typeId) : Id(id), TypeId(typeId) { }
    virtual ~EntityData() = default;

    const int Id;
    const int TypeId; ///< a row of the Entity table
    Vec3 Position{0};
    float Rotation = 0;
    Vec2 Scale{1};
};

class Entity : public EntityLogic {
public:
    using EntityLogic::EntityLogic;

protected:
    /// Keeps the record and takes its transform. An override calls this first.
    void OnShow(const Argument& userData) override;

    template <class Record>
    Record& Data() const
    {
        return dynamic_cast<Record&>(*m_EntityData);
    }

    std::shared_ptr<EntityData> m_EntityData;
};

} // namespace Pellfold
