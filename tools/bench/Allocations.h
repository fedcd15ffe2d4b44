// Counts the main thread's heap allocations, by standing in for operator new. Under the address sanitizer, which
// stands in for it itself, the count stays at 0.
#pragma once

#include <cstddef>

namespace Lumbrook {

size_t AllocationsSoFar();

} // namespace Lumbrook
