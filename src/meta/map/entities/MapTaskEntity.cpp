/*
 * Puts up one task's images and effects as entities of their own and remembers their ids, so that
 * they can be taken down later. A task that hasn't changed yet gets the start scenery;
 * _RemoveStart clears it and answers a delay, after which GameShowDone can bring in the new. Each
 * piece also carries the id of the task that replaces it, by which _RemoveBefore and RemoveBefore
 * pick what has to go.
 */
#include "meta/map/entities/MapTaskEntity.h"

#include "framework/Game.h"
#include "framework/assets/SoundExtension.h"
#include "meta/map/MapScenery.h"
#include "meta/map/entities/BoxEntity.h"
#include "meta/map/entities/EffectMaxEntity.h"
#include "meta/story/TaskMap.h"

#include <algorithm>

namespace Lumbrook {
namespace {

constexpr float ChangeSeconds = 0.5f;

} // namespace

void MapTaskEntity::OnShow(const Argument& userData)
{
    Entity::OnShow(userData);
    if (Record().Scenery.HasChanged(TaskId()))
        GameShowDone();
    else
        ShowPieces(Record().Attr.StartImages, Record().Attr.StartEffects);
}

std::set<int> MapTaskEntity::RemoveIds() const
{
    std::set<int> ids;
    // Only the done scenery is asked, and the set names a task once however many pieces it
    // replaces.
    for (const auto* list : {&Record().Attr.DoneImages, &Record().Attr.DoneEffects})
        for (const MapObjectAttr& piece : *list)
            if (piece.RemoveId > 0)
                ids.insert(piece.RemoveId);
    return ids;
}

bool MapTaskEntity::IsLoading() const
{
    return std::ranges::any_of(pieces, [](Piece piece) { return Game::Entity().IsLoading(piece.entityId); });
}

float MapTaskEntity::_RemoveStart()
{
    Remove(Leave::Fading);
    if (const int animIndex = Record().Task.AnimIndex(); animIndex > 0) {
        Record().Scenery.PlayMagicRepair(animIndex, Root().position);
        SoundExtension::PlayUISound(SoundID::UI_TaskDone);
    }
    return ChangeSeconds;
}

void MapTaskEntity::GameShowDone()
{
    ShowPieces(Record().Attr.DoneImages, Record().Attr.DoneEffects);
}

void MapTaskEntity::ShowPieces(const std::vector<MapObjectAttr>& images, const std::vector<MapObjectAttr>& effects)
{
    const auto show = [this](const auto& kind, const std::shared_ptr<EntityData>& data, const MapObjectAttr& piece) {
        // Tasks can be done in many orders: what a later one has already replaced must not come back.
        if (Record().Scenery.HasChanged(piece.RemoveId))
            return;
        data->Position = piece.Pos;
        // Noted before the request to show it, so that IsLoading and Remove know the piece even
        // while it loads.
        pieces.push_back({data->Id, piece.RemoveId});
        kind(data);
    };
    for (const MapObjectAttr& image : images)
        show(ShowBox, ShowBox.Make<BoxData>(Id(), image.Name), image);
    for (const MapObjectAttr& effect : effects)
        if (effect.Name == "EffectMax")
            show(ShowEffectMax, ShowEffectMax.Make<EffectMaxData>(Id(), effect.RemoveId), effect);
}

void MapTaskEntity::Remove(Leave how, std::optional<int> removeId)
{
    std::erase_if(pieces, [&](Piece piece) {
        if (removeId && piece.removeId != *removeId)
            return false;
        // Only a piece found as a BoxEntity fades; one that isn't is hidden at once, even under
        // Fading.
        if (auto* picture = Game::Entity().Find<BoxEntity>(piece.entityId); picture && how == Leave::Fading)
            picture->FadeAway();
        else
            Game::Entity().HideEntity(piece.entityId);
        return true;
    });
}

} // namespace Lumbrook
