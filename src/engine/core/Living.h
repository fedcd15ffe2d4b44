// Makes an object that the application owns reachable by its type, for exactly as long as it lives.
#pragma once

#include <cassert>
#include <memory>
#include <utility>

namespace Engine {

/// The living object of a type, or null.
template <class T>
inline T* living = nullptr;

template <class T>
T& The()
{
    assert(living<T> != nullptr);
    return *living<T>;
}

/// Holds the one living T.
template <class T>
class Living {
public:
    template <class... Args>
    explicit Living(Args&&... args) : entry(&object), object(std::forward<Args>(args)...)
    {
    }
    Living(const Living&) = delete;

    T& operator*() { return object; }
    T* operator->() { return &object; }

private:
    struct Entry {
        explicit Entry(T* address) { living<T> = address; }
        ~Entry() { living<T> = nullptr; }
    } entry;
    T object;
};

/// Holds the one living T, which may have been made by an earlier holder and handed on, as a restart hands on the
/// settings of the run before it.
template <class T>
class Kept {
public:
    explicit Kept(std::unique_ptr<T> held) : held(std::move(held)) { living<T> = this->held.get(); }
    Kept(const Kept&) = delete;
    ~Kept()
    {
        if (held && living<T> == held.get())
            living<T> = nullptr;
    }

    T& operator*() { return *held; }
    T* operator->() { return held.get(); }

    /// For the next holder; this one holds nothing after it.
    std::unique_ptr<T> HandOn()
    {
        living<T> = nullptr;
        return std::move(held);
    }

private:
    std::unique_ptr<T> held;
};

} // namespace Engine
