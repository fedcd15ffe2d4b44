// Makes an object that the application owns reachable by its type, for exactly as long as it lives.
#pragma once

#include <cassert>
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

} // namespace Engine
