// An id and how many of it: a reward, a need, a shelf's stock.
#pragma once

#include "engine/core/Fields.h"

#include <initializer_list>
#include <vector>

namespace Lumbrook {

struct ItemCount {
    int x = 0; ///< the id
    int y = 0; ///< the count
    FIELDS(x, y)

    bool operator==(const ItemCount&) const = default;
};

/// Tables mark an unused column with an id of 0 or less. These keep the used ones, in order.
inline std::vector<ItemCount> UsedPairs(std::initializer_list<ItemCount> pairs)
{
    std::vector<ItemCount> used;
    for (const ItemCount pair : pairs)
        if (pair.x > 0)
            used.push_back(pair);
    return used;
}

inline std::vector<int> UsedIds(std::initializer_list<int> ids)
{
    std::vector<int> used;
    for (const int id : ids)
        if (id > 0)
            used.push_back(id);
    return used;
}

} // namespace Lumbrook
