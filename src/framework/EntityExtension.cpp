/*
 * Finds the asset for a record's type id in the entity table and asks the entity service to show
 * it.
 */
#include "framework/EntityExtension.h"

#include "data/AssetRows.h"
#include "framework/Shorthands.h"

namespace Lumbrook::EntityExtension {

int GenerateSerialId()
{
    return Game::Entity().GenerateSerialId();
}

void ShowEntity(EntityService::Factory factory, const char* group, int priority, std::shared_ptr<EntityData> data)
{
    const DREntity* row = data ? Table<DREntity>().Find(data->TypeId) : nullptr;
    if (!row)
        return;
    // Read beforehand because the order of arguments is unspecified, and the move could empty
    // `data` before its id is taken.
    const int id = data->Id;
    Game::Entity().ShowEntity(id, factory, AssetUtility::GetEntityAsset(row->AssetName), group, priority,
                              std::move(data));
}

} // namespace Lumbrook::EntityExtension
