#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocations = 0;

} // namespace

size_t Lumbrook::AllocationsSoFar()
{
    return allocations;
}

// The address sanitizer's own stand-in checks that each allocation is freed the way it was made.
#ifndef __SANITIZE_ADDRESS__

void* operator new(size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}

#endif
