// What every kind of order has in common: the pieces that it asks for, and how they are found and taken.
#pragma once

#include "framework/ItemCount.h"
#include "framework/Namespaces.h"

#include <span>
#include <vector>

namespace Engine {
class Image;
}

namespace Lumbrook {

/// The pictures of an order's card, one for each need entry, to which its pieces fly.
using NeedImages = std::span<Image* const>;

class Order {
public:
    /// Each entry asks for one piece, whatever its count.
    std::vector<ItemCount> Items;

    bool Wants(int itemId) const;

    /// Whether the open board has a free piece for an entry, after the entries before it have had theirs.
    bool IsMet(size_t entry) const;
    /// Whether the open board has a separate piece for every entry.
    bool IsReady() const;
    /// Takes the pieces off the open board and flies each to its picture. Takes none unless the order is ready.
    [[nodiscard]] bool TakePieces(NeedImages images) const;

protected:
    explicit Order(std::vector<ItemCount> needs) : Items(std::move(needs)) { }
};

} // namespace Lumbrook
