// A whole game on the real content, from an empty save to the ending, by a player who never pays.
#include "bot/Bot.h"

#include "support/GameTest.h"

namespace Lumbrook {
namespace {

struct BotTest : GameTest { };

std::optional<Milestone> Reached(const Bot& bot, std::string_view what)
{
    for (const Milestone& stone : bot.Milestones())
        if (stone.what == what)
            return stone;
    return std::nullopt;
}

TEST_F(BotTest, PlaysEverythingToTheEndingAtTheIntendedPace)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "a month of play takes too long under the sanitizers, which random play covers";
#endif
    GivenNewPlayer();
    options.start = {2027, 3, 1, 8, 0, 0};
    Bot bot(options, {});
    ASSERT_TRUE(bot.PlayToTheEnd()) << bot.Table();
    SCOPED_TRACE(bot.Table());

    EXPECT_GE(bot.FirstEnergyWait().value_or(60), 15);
    EXPECT_LE(bot.LongestStall(), Bot::StallDays);
    EXPECT_LE(Reached(bot, "level 3").value().minutes, 10);
    const struct {
        const char* what;
        int earliest, latest;
    } pace[] = {{"level 9", 1, 3},
                {"level 15", 1, 10},
                {"level 22", 14, 30},
                {"ending", 14, 30},
                {"activity finished", 1, 30},
                {"branch 1 finished", 1, 30},
                {"branch 2 finished", 14, 30}};
    for (const auto& [what, earliest, latest] : pace) {
        const auto stone = Reached(bot, what);
        ASSERT_TRUE(stone) << what;
        EXPECT_GE(stone->day, earliest) << what;
        EXPECT_LE(stone->day, latest) << what;
    }
}

// Two story tasks from the ending, and not one free cell: spare generators, reward pieces never paid out and five
// tops of the honey chain. Paid out and sold, the board makes room, and the story goes on within the day.
TEST_F(BotTest, ClearsAFullBoardAndGoesOnWithTheStory)
{
    folder.Write("settings.json", ReadFile(LUMBROOK_SAVES "/crowded.json"));
    options.start = {2027, 3, 29, 8, 0, 0};
    Bot bot(options, {.mostDays = 1});
    bot.PlayToTheEnd();
    EXPECT_GT(bot.StoryDone(), 98) << bot.Table();
}

} // namespace
} // namespace Lumbrook
