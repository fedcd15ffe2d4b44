/*
 * Runs tweens on a bare node with a scheduler that the tests advance by hand, so values can be
 * read at exact moments. One test takes a table of tween shapes and samples each at half time and
 * at the end; the other awaits three tweens in a coroutine and kills the second midway.
 */
#include "engine/scene/Tweens.h"

#include "engine/core/Owner.h"
#include "engine/scene/Node.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

struct TweensTest : testing::Test {
    void Run(float seconds)
    {
        for (long frame = std::lround(seconds * 60); frame > 0; --frame)
            scheduler->Update(1.f / 60);
    }

    Living<Scheduler> scheduler;
    Owner owner;
    Node node;
};

TEST_F(TweensTest, EachShapePassesItsMidpointAndComesToRestWhereItShould)
{
    struct Case {
        const char* name;
        float seconds;
        // A factory rather than a finished tween, so that each tween is made after the node has
        // been put back to its starting state.
        std::function<Tween(Node&, float seconds)> make;
        std::function<float(const Node&)> read;
        float atHalf, atEnd;
    };
    const auto x = [](const Node& n) { return n.position.x; };
    const auto y = [](const Node& n) { return n.position.y; };
    const std::vector<Case> cases{
        {"a squeeze shrinks and springs back", 0.2f,
         [](Node& n, float s) { return Tweens::PunchScale(n, -0.1f, s, 0); }, [](const Node& n) { return n.scale.x; },
         0.9f, 1},
        {"a shove swings out and back", 1,
         [](Node& n, float s) {
             return Tweens::PunchPosition(n, {0, 1}, s, 2);
         },
         y, 1, 0},
        {"a hop lands where it left", 1, [](Node& n, float s) { return Tweens::Jump(n, 2, s); }, y, 2, 0},
        {"a path keeps an even pace, so its corner is half way", 1,
         [](Node& n, float s) {
             // The path from the origin has two legs of length 1. At linear pace half the time is
             // half the distance, which is the corner, so x is already 1 there and stays 1 on the
             // way up.
             return Tweens::Path(n, {{1, 0, 0}, {1, 1, 0}}, s).With(Ease::Linear);
         },
         x, 1, 1},
        {"an eased move arrives", 1,
         [](Node& n, float s) {
             return Tweens::Move(n, {4, 0}, s).With(Ease::InOutSine);
         },
         x, 2, 4},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        node.position = Vec3{0};
        node.scale = Vec2{1};
        const Job job = owner.Play(test.make(node, test.seconds));
        // The zero-length updates before and after let the scheduler run without moving time, so
        // the sample in between falls at exactly seconds / 2.
        scheduler->Update(0);
        scheduler->Update(test.seconds / 2);
        EXPECT_NEAR(test.read(node), test.atHalf, 0.02f);
        scheduler->Update(test.seconds / 2);
        scheduler->Update(0);
        EXPECT_FALSE(job.Running());
        EXPECT_NEAR(test.read(node), test.atEnd, 1e-4f);
    }
}

TEST_F(TweensTest, ASequenceRunsInTurnAndAKilledStepSkipsOnlyItsEnding)
{
    std::vector<std::string> log;
    // The coroutine reaches its captures through this lambda object, so the lambda needs a name
    // that outlives the run. Calling a temporary one would leave the captures dangling at the
    // first resume.
    const auto sequence = [&]() -> Routine {
        co_await owner.Play(Tweens::Move(node, {1, 0}, 0.5f).Then([&] { log.push_back("moved"); }));
        co_await owner.Play(Tweens::Scale(node, 2, 0.5f).Then([&] { log.push_back("grown"); }));
        co_await owner.Play(Tweens::Fade(node, 0, 0.5f).Then([&] { log.push_back("faded"); }));
    };
    owner.Start(sequence());
    // The move ends at 0.5 seconds, so at 0.75 the scaling is about half done and the size lies
    // between 1 and 2.
    Run(0.75f);
    EXPECT_EQ(node.position.x, 1);
    const float grown = node.scale.x;
    EXPECT_GT(grown, 1);

    node.KillTweens();
    // One second is more than the half second that the fade needs once the killed step lets the
    // sequence resume.
    Run(1);
    EXPECT_EQ(node.scale.x, grown) << "the killed step stays where it was";
    EXPECT_EQ(node.alpha, 0) << "and the sequence goes on";
    EXPECT_THAT(log, testing::ElementsAre("moved", "faded"));
}

} // namespace
} // namespace Engine
