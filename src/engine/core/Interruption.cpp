#include "engine/core/Interruption.h"

#include <atomic>
#include <csignal>

namespace Engine {
namespace {

// Signal handlers may touch only atomics that need no lock.
static_assert(std::atomic<int>::is_always_lock_free);
std::atomic<int> writes = 0;
std::atomic<int> endingSignal = 0;

void EndIfAsked()
{
    if (const int signal = endingSignal.load(); signal != 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal); // in a handler, the signal comes as soon as the handler returns
    }
}

} // namespace

// The order of the steps is what makes it safe: a handler that sees no write has asked before any write that starts
// afterwards looks, and a write that is under way looks again when it ends.
UnbrokenWrite::UnbrokenWrite()
{
    if (++writes == 1)
        EndIfAsked();
}

UnbrokenWrite::~UnbrokenWrite()
{
    if (--writes == 0)
        EndIfAsked();
}

void EndAfterWrites(int signal)
{
    endingSignal = signal;
    if (writes == 0)
        EndIfAsked();
}

} // namespace Engine
