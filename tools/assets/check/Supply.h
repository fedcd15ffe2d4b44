// What a player can make over and over on a board, without luck or money.
#pragma once

#include "assets/check/Review.h"

#include <climits>
#include <set>

namespace Assets {

struct Supply {
    static constexpr int AnyLevel = INT_MAX;

    std::set<int> generators; ///< the ones that recharge
    std::set<int> products;

    /// From the pieces that the board starts with in sight, and those given besides.
    static Supply Of(const Review& review, const BoardSource& board, std::vector<Lumbrook::ItemCount> given = {});

    /// On the main board, with the rewards for reaching that player level.
    static Supply AtLevel(const Review& review, int level);
};

} // namespace Assets
