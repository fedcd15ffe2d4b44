/*
 * An id passes from `loading` to `shown` when its template arrives, and on hiding its object moves
 * to `hidden`, which keeps it alive until EndFrame. The success callback looks the id up in
 * `loading`, so taking it out of there is enough to cancel a showing. Attached entities form a
 * tree, which is hidden from the parent down.
 */
#include "engine/runtime/EntityService.h"

#include "engine/runtime/TemplateService.h"

#include <algorithm>

namespace Engine {

void EntityLogic::Hide()
{
    The<EntityService>().HideEntity(id);
}

void EntityService::ShowEntity(int id, Factory factory, const std::string& asset, std::string group, int priority,
                               Argument userData)
{
    loading.insert(id);
    const auto show = [this, id, factory, group = std::move(group), userData = std::move(userData)](Node& root) {
        // The id was hidden while its template loaded, so nothing will own this root.
        if (loading.erase(id) == 0)
            return root.Destroy();
        auto made = factory({nullptr, root});
        EntityLogic& entity = *(shown[id] = std::move(made));
        entity.id = id;
        entity.group = group;
        // A handle, because OnShow may already hide the entity again before the event is fired.
        const Handle<EntityLogic> handle = &entity;
        entity.OnShow(userData);
        The<EventService>().Fire(ShowEntitySuccessEventArgs::Create(id, handle));
    };
    const auto fail = [this, id](const std::string& reason) {
        HideEntity(id);
        ResourceService::LogFailure(reason);
        The<EventService>().Fire(ShowEntityFailureEventArgs::Create(id));
    };
    templates.Load(*this, asset, priority, nullptr, show, fail);
}

void EntityService::HideEntity(int id, bool isShutdown)
{
    loading.erase(id);
    // Leaves the map before any callback runs, so that hiding the same id again from OnHide finds
    // nothing and returns.
    auto entry = shown.extract(id);
    if (!entry)
        return;
    EntityLogic& entity = *hidden.emplace_back(std::move(entry.mapped()));
    for (EntityLogic* child : std::exchange(entity.childEntities, {})) {
        // With no parent set, the child skips the detaching below, so a parent that is itself
        // being hidden gets no OnDetached.
        child->parentEntity = nullptr;
        HideEntity(child->id, isShutdown);
    }
    if (EntityLogic* parent = entity.parentEntity) {
        std::erase(parent->childEntities, &entity);
        parent->OnDetached(entity);
    }
    entity.OnHide(isShutdown);
    entity.StopAll();
    entity.Root().Destroy();
}

void EntityService::AttachEntity(EntityLogic& child, int parentId)
{
    EntityLogic* parent = GetEntity(parentId);
    if (!parent)
        return HideEntity(child.id);
    child.parentEntity = parent;
    parent->childEntities.push_back(&child);
    child.Root().SetParent(parent->Root());
    child.OnAttachTo(*parent);
    parent->OnAttached(child);
}

void EntityService::Shutdown()
{
    // Hiding one entity can also remove its children from the map, so each turn starts afresh from
    // the first one left.
    while (!shown.empty())
        HideEntity(shown.begin()->first, true);
    loading.clear();
}

EntityLogic* EntityService::GetEntity(int id) const
{
    const auto found = shown.find(id);
    return found == shown.end() ? nullptr : found->second.get();
}

size_t EntityService::Count(std::string_view group) const
{
    return std::ranges::count_if(shown, [&](const auto& entry) { return entry.second->group == group; });
}

// Climbs until a node is some entity's root, so a node under an attached child yields the child
// and not its parent.
EntityLogic* EntityService::EntityOf(const Node& node) const
{
    for (const auto& [id, entity] : shown)
        if (&entity->Root() == &node)
            return entity.get();
    return node.Parent() ? EntityOf(*node.Parent()) : nullptr;
}

} // namespace Engine
