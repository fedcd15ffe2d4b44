#include "engine/runtime/ResourceService.h"

#include "engine/core/Owner.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct ResourceServiceTest : testing::Test {
    void Load(const Owner& owner, const std::string& name, int priority)
    {
        resources.Load<TextAsset>(
            owner, "Assets/" + name, priority, [this](const TextAsset& asset) { loaded.push_back(asset.text); },
            [this](const std::string& reason) { failures.push_back(reason); });
    }

    ScratchFolder folder;
    ResourceService resources{folder.path};
    Owner owner;
    std::vector<std::string> loaded;
    std::vector<std::string> failures;
};

TEST_F(ResourceServiceTest, LoadsArriveLaterHighestPriorityFirstAndAFewReadsAFrame)
{
    for (int file = 1; file <= 12; ++file)
        folder.Write(fmt::format("{}.txt", file), std::to_string(file));
    for (int file = 1; file <= 12; ++file)
        Load(owner, fmt::format("{}.txt", file), file == 12 ? 100 : 0);
    EXPECT_THAT(loaded, ElementsAre()) << "never inside the call";

    resources.Update();
    EXPECT_THAT(loaded, ElementsAre("12", "1", "2", "3", "4", "5", "6", "7"));
    for (int file = 1; file <= 7; ++file)
        Load(owner, fmt::format("{}.txt", file), 0);
    resources.Update();
    EXPECT_THAT(loaded, testing::SizeIs(19)) << "what has been read already doesn't count against the frame";
    EXPECT_EQ(loaded.back(), "7");
}

TEST_F(ResourceServiceTest, AFailureNamesTheFileAndAnOwnerThatHasGoneHearsNothing)
{
    folder.Write("here.txt", "here");
    Load(owner, "missing.txt", 0);
    {
        const Owner gone;
        Load(gone, "here.txt", 0);
    }
    resources.Update();
    EXPECT_THAT(failures, ElementsAre(HasSubstr("missing.txt")));
    EXPECT_THAT(loaded, ElementsAre());
}

} // namespace
} // namespace Engine
