// One value of any type, handed to a form or a procedure that knows which type to expect.
#pragma once

#include "engine/core/Error.h"

#include <any>
#include <concepts>
#include <typeinfo>

namespace Engine {

class Argument {
public:
    Argument() = default;
    template <class T>
    requires(!std::same_as<T, Argument>) Argument(T content) : value(std::move(content)) { }

    template <class T>
    const T* TryAs() const
    {
        return std::any_cast<T>(&value);
    }

    template <class T>
    const T& As() const
    {
        if (const T* content = TryAs<T>())
            return *content;
        throw Error("expected an argument of type {}, not {}", typeid(T).name(), value.type().name());
    }

    template <class T>
    T Or(T fallback) const
    {
        return value.has_value() ? As<T>() : fallback;
    }

private:
    std::any value;
};

} // namespace Engine
