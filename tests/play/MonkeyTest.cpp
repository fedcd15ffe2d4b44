#include "monkey/Monkey.h"

#include "support/GameTest.h"

namespace Lumbrook {
namespace {

struct MonkeyTest : GameTest, testing::WithParamInterface<std::string> { };

TEST_P(MonkeyTest, RandomInputBreaksNothing)
{
    constexpr int Actions = 4000;
    if (GetParam() != "new")
        folder.Write("settings.json", ReadFile(LUMBROOK_SAVES "/" + GetParam() + ".json"));
    Monkey monkey(options);
    try {
        monkey.Play(Actions);
    } catch (const std::exception& error) {
        FAIL() << error.what() << "\nwith seed " << options.seed << " and this script:\n" << monkey.Script();
    }
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::Values("new", "midway", "finished"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace Lumbrook
