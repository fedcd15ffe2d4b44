// Shows and hides the things of the world by id, and attaches them to one another.
#pragma once

#include "engine/core/Argument.h"
#include "engine/runtime/View.h"

#include <map>
#include <set>

namespace Engine {

class TemplateService;

/// Every showing makes a new object, so nothing is left over from another. Hiding stops all that it owns and hides its
/// children; the object lasts until the frame ends, so a method may hide its own entity and carry on.
class EntityLogic : public View {
public:
    using View::View;

    int Id() const { return id; }
    const std::string& Group() const { return group; }
    void Hide();

protected:
    virtual void OnShow(const Argument& /*userData*/) { }
    virtual void OnHide(bool /*isShutdown*/) { }
    virtual void OnAttached(EntityLogic& /*child*/) { }
    virtual void OnDetached(EntityLogic& /*child*/) { }
    virtual void OnAttachTo(EntityLogic& /*parent*/) { }

private:
    friend class EntityService;

    int id = 0;
    std::string group;
    EntityLogic* parentEntity = nullptr;
    std::vector<EntityLogic*> childEntities;
};

struct ShowEntitySuccessEventArgs : EventArgs<ShowEntitySuccessEventArgs> {
    int EntityId;
    Handle<EntityLogic> Entity; ///< empty if it has been hidden again since
};

struct ShowEntityFailureEventArgs : EventArgs<ShowEntityFailureEventArgs> {
    int EntityId;
};

class EntityService : private Owner {
public:
    using Factory = std::unique_ptr<EntityLogic> (*)(Mount);

    explicit EntityService(TemplateService& templates) : templates(templates) { }

    int GenerateSerialId() { return ++lastSerialId; }

    /// The entity appears on a later frame, in the layer that its template names. A failure is logged and announced.
    void ShowEntity(int id, Factory factory, const std::string& asset, std::string group, int priority,
                    Argument userData);
    /// Also gives up an entity that is still loading. An id that is neither is ignored.
    void HideEntity(int id, bool isShutdown = false);
    /// The child keeps its local position. If the parent is gone, the child goes too.
    void AttachEntity(EntityLogic& child, int parentId);
    void Shutdown();

    EntityLogic* GetEntity(int id) const;
    template <class T>
    T* Find(int id) const
    {
        return dynamic_cast<T*>(GetEntity(id));
    }
    /// The entity that a node, such as a collider that was hit, is part of.
    EntityLogic* EntityOf(const Node& node) const;
    bool IsLoading(int id) const { return loading.contains(id); }
    size_t Count(std::string_view group) const;

    void EndFrame() { hidden.clear(); }

private:
    TemplateService& templates;
    std::set<int> loading;
    std::map<int, std::unique_ptr<EntityLogic>> shown;
    std::vector<std::unique_ptr<EntityLogic>> hidden;
    int lastSerialId = 0;
};

} // namespace Engine
