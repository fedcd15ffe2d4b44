// A handful of constant values by number.
#pragma once

#include "engine/core/Error.h"

#include <cstddef>

namespace Engine {

// An aggregate, so a table can be a constexpr list of entries in braces.
template <class Value, size_t Size, class Key = int>
struct Lookup {
    struct Entry {
        Key key;
        Value value;
    };

    Entry entries[Size];

    constexpr const Value* Find(Key key) const
    {
        // Searches in order, so the first of two equal keys wins.
        for (const Entry& entry : entries)
            if (entry.key == key)
                return &entry.value;
        return nullptr;
    }

    constexpr const Value& operator[](Key key) const
    {
        if (const Value* value = Find(key))
            return *value;
        // In a constant expression, reaching this throw stops the compilation. The cast lets enum
        // keys be printed.
        throw Error("no constant for the key {}", static_cast<int>(key));
    }

    constexpr const Entry* begin() const { return entries; }
    constexpr const Entry* end() const { return entries + Size; }
};

} // namespace Engine
