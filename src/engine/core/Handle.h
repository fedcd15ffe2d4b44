// References that notice when their target has hidden, closed or died.
#pragma once

#include <cassert>
#include <concepts>
#include <memory>

namespace Engine {

/// Tells whether one particular life of an object is still going on.
class Watch {
public:
    Watch() = default;
    bool Alive() const { return !token.expired(); }

private:
    friend class Lifetime;
    std::weak_ptr<const void> token;
};

/// A series of lives. Ending one turns off every Watch taken so far; later ones watch the next.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;

    Watch Observe() const
    {
        if (!token)
            token = std::make_shared<char>();
        Watch watch;
        watch.token = token;
        return watch;
    }
    void End() { token.reset(); }

private:
    mutable std::shared_ptr<const void> token;
};

/// A pointer to a form, an entity, a view or a node that turns empty when the target's present life ends.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) { }
    Handle(T* target) : target(target), watch(target ? target->Observe() : Watch{}) { }

    T* Get() const { return watch.Alive() ? target : nullptr; }
    explicit operator bool() const { return watch.Alive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        assert(watch.Alive());
        return target;
    }
    template <class Derived>
    Derived* As() const
    {
        return dynamic_cast<Derived*>(Get());
    }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    Watch watch;
};

} // namespace Engine
