// A place for one entity that comes and goes, which is taken from the moment the entity is asked for.
#pragma once

#include "framework/EntityExtension.h"
#include "framework/Game.h"

#include <utility>

namespace Lumbrook {

/// The record of whatever rides on a piece.
struct PicShowData : EntityData {
    PicShowData(int id, int typeId, int parentId) : EntityData(id, typeId), ParentId(parentId) { }

    int ParentId;
};

class OverlaySlot {
public:
    /// Puts the overlay on a piece or takes it off. Asking for what is already so changes nothing.
    template <class Logic>
    void Set(bool shown, const EntityKind<Logic>& kind, const Entity& piece)
    {
        if (!shown)
            Clear();
        else if (id == 0)
            Fill(kind, kind.template Make<PicShowData>(piece.Id()));
    }

    /// Shows an entity of its own at a point of the board, in place of the one before.
    template <class Logic>
    void ShowAt(Vec3 position, const EntityKind<Logic>& kind)
    {
        Clear();
        const auto record = kind.template Make<EntityData>();
        record->Position = position;
        Fill(kind, record);
    }

    void Clear() { Game::Entity().HideEntity(std::exchange(id, 0)); }

    /// None until it has appeared.
    template <class Logic>
    Logic* Find() const
    {
        return Game::Entity().Find<Logic>(id);
    }

private:
    void Fill(const auto& kind, const std::shared_ptr<EntityData>& record)
    {
        id = record->Id;
        kind(record);
    }

    int id = 0;
};

} // namespace Lumbrook
