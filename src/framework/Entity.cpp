/*
 * Adopts the record that comes with a showing and copies its transform to the root node.
 */
#include "framework/Entity.h"

namespace Pellfold {

void Entity::OnShow(const Argument& userData)
{
    const auto* record = userData.TryAs<std::shared_ptr<EntityData>>();
    m_EntityData = record ? *record : nullptr;
    // Without a record the root keeps its name and transform, and Data() must not be called, as it
    // dereferences the pointer.
    if (!m_EntityData)
        return;
    Root().name = fmt::format("[Entity {}]", Id());
    Root().position = m_EntityData->Position;
    Root().rotation = m_EntityData->Rotation;
    Root().scale = m_EntityData->Scale;
}

} // namespace Pellfold
