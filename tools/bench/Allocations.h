// Counts the main thread's heap allocations, by standing in for operator new.
#pragma once

#include <cstddef>

namespace Lumbrook {

size_t AllocationsSoFar();

} // namespace Lumbrook
