/*
 * Drives owners through simulated frames and checks what still runs, arrives or is freed after
 * they stop. Routines, tweens and delays advance with the scheduler, while messages wait in the
 * event service until its update. The fixture holds both services and a log that routines and
 * handlers append to, so most checks compare the order of numbers in it.
 */
#include "engine/core/Owner.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

struct Ping : EventArgs<Ping> {
    int number;
};
struct Pong : EventArgs<Pong> { };

struct OwnerTest : testing::Test {
    void Run(float seconds)
    {
        // Half a second is 30 frames, and in each the messages go out before time moves on.
        for (long frame = std::lround(seconds * 60); frame > 0; --frame) {
            events->Update();
            scheduler->Update(1.f / 60);
        }
    }

    // The unnamed pointer lives in the coroutine's frame, so its use count tells when that frame
    // is freed. With an owner given, the routine stops that owner from inside itself at 2 and must
    // not reach 3.
    Routine Count(Owner* toStop, std::shared_ptr<int> /*held*/ = {})
    {
        for (int number = 1; number <= 3; ++number) {
            log.push_back(number);
            if (toStop && number == 2)
                toStop->StopAll();
            co_await Seconds{1};
        }
    }

    Living<Scheduler> scheduler;
    Living<EventService> events;
    std::vector<int> log;
};

TEST_F(OwnerTest, EverythingEndsWithItsOwnerWhetherItStopsOrDies)
{
    for (const bool dies : {false, true}) {
        log.clear();
        auto owner = std::make_unique<Owner>();
        // An owner inside the other, so its routine has to end though only the outer one is
        // stopped.
        Owner within(owner.get());
        const auto held = std::make_shared<int>();
        float progress = 0;
        within.Start(Count(nullptr, held));
        owner->Play(Tween::Over(1, [&](float t) { progress = t; }).With(Ease::Linear).Then([] { FAIL(); }));
        owner->Delay(1, [] { FAIL(); });
        owner->Subscribe<Ping>([] { FAIL(); });
        const Handle<Owner> handle = owner.get();
        Run(0.5f);
        // Fired but not yet delivered when the owner ends, so the handler must not hear it in the
        // later frames.
        events->Fire(Ping::Create(1));

        dies ? owner.reset() : owner->StopAll();
        Run(3);

        EXPECT_THAT(log, ElementsAre(1));
        EXPECT_NEAR(progress, 0.5f, 0.01f);
        EXPECT_FALSE(handle);
        EXPECT_EQ(held.use_count(), 1) << "the routine's frame was freed";
    }
}

TEST_F(OwnerTest, AnOwnerThatStartsAfreshDoesNotReviveOldHandlesOrJobs)
{
    Owner owner;
    const Handle<Owner> before = &owner;
    // Logs 1 at the start and 2 after a second, then stops its own owner. The delay set at 1.5
    // seconds belongs to the fresh start and adds the 9.
    const Job old = owner.Start(Count(&owner));
    Run(1.5f);
    owner.Delay(1, [&] { log.push_back(9); });
    Run(3);

    EXPECT_THAT(log, ElementsAre(1, 2, 9));
    EXPECT_FALSE(before);
    EXPECT_FALSE(old.Running());
    EXPECT_TRUE(Handle<Owner>(&owner));
}

TEST_F(OwnerTest, MessagesArriveLaterInTheOrderSentAndAHandlerMayChangeWhoHears)
{
    Owner first;
    Owner second;
    first.Subscribe<Ping>([&](const Ping& ping) {
        log.push_back(ping.number);
        // Stops the second owner while the same message is being delivered, before its handler has
        // had its turn.
        second.StopAll();
        // A message fired by a handler waits for the next update, so 3 comes after 2 and not
        // within the first round.
        if (ping.number == 1)
            events->Fire(Ping::Create(3));
    });
    second.Subscribe<Ping>([] { FAIL(); });
    first.Subscribe<Pong>([&] { log.push_back(0); });

    events->Fire(Ping::Create(1));
    events->Fire(Pong::Create());
    events->Fire(Ping::Create(2));
    EXPECT_THAT(log, ElementsAre());
    events->Update();
    EXPECT_THAT(log, ElementsAre(1, 0, 2));
    events->Update();
    EXPECT_THAT(log, ElementsAre(1, 0, 2, 3));
}

TEST_F(OwnerTest, ATweenWaitsOutItsDelayAndAYoyoComesBack)
{
    Owner owner;
    float value = -1;
    // Checked every 0.75 seconds: at 0.75 the delay still holds and the value is untouched, at 1.5
    // it is halfway up, at 2.25 it is back down to 0.75, and at 3 it reaches 0.
    owner.Play(Tween::Over(1, [&](float t) { value = t; }).With(Ease::Linear).After(1).Loop(LoopType::Yoyo));
    for (const float expected : {-1.f, 0.5f, 0.75f, 0.f}) {
        Run(0.75f);
        EXPECT_NEAR(value, expected, 0.01f);
    }
}

} // namespace
} // namespace Engine
