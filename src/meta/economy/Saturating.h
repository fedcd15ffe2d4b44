// Addition for amounts that the player hoards: it stops at the ends of the range instead of wrapping round.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace Lumbrook {

inline void SaturatingAdd(int& amount, int change)
{
    amount = static_cast<int>(std::clamp<int64_t>(int64_t{amount} + change, INT_MIN, INT_MAX));
}

} // namespace Lumbrook
