/*
 * Runs the ending call in child processes, once with no write and once during a slow one, and
 * judges it by the signal that kills the child and by its standard error.
 */
#include "engine/core/Interruption.h"

#include <gmock/gmock.h>

#include <csignal>
#include <future>
#include <thread>

namespace Engine {
namespace {

using testing::KilledBySignal;

TEST(InterruptionTest, AnEndWaitsForTheWriteUnderWayAndNoLonger)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(EndAfterWrites(SIGINT), KilledBySignal(SIGINT), "") << "with no write, at once";
    // What the dying program wrote to standard error shows how far the slow write got.
    EXPECT_EXIT(
        {
            std::promise<void> started;
            std::thread writer([&] {
                // The guard must exist before the promise is set, or the main thread could end the
                // process before any write counts as under way.
                const UnbrokenWrite unbroken;
                started.set_value();
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                std::fputs("the write is done", stderr);
            });
            started.get_future().wait();
            EndAfterWrites(SIGTERM);
            writer.join();
            std::_Exit(0);
        },
        KilledBySignal(SIGTERM), "the write is done");
}

} // namespace
} // namespace Engine
