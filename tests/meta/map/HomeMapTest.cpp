/*
 * Plays the story on the home map through taps, swipes and restarts, and reads the outcome from
 * what stands there: the pictures of the scenery, the star panels, the camera and the gold. The
 * fixture's helpers look through the scene tree afresh at each call, so they still work after a
 * restart or a trip to a board. A task takes effect in two stages, which several tests keep apart:
 * its panel leaves early, while the gold and the panels it opens wait for its scene to play out.
 */
#include "engine/runtime/EntityService.h"
#include "engine/runtime/SceneService.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "framework/assets/ArtComponent.h"
#include "framework/procedures/ProcedureGame.h"
#include "framework/procedures/ProcedureMain.h"
#include "framework/ui/TaskComponent.h"
#include "meta/map/entities/BoxEntity.h"
#include "meta/map/entities/BoxTreasureEntity.h"
#include "meta/map/entities/ElfEntity.h"
#include "meta/map/entities/PlayerEntity.h"
#include "support/StoryTest.h"

namespace Lumbrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

class HomeMap : public StoryTest {
protected:
    // Goes down through entities alone: a child that isn't the root node of an entity is skipped
    // together with all below it. Entities attached to a matching one are still searched, and come
    // after it.
    template <class Logic>
    static std::vector<Node*> All(const Node& parent = The<Stage>().Layer("Map"))
    {
        std::vector<Node*> found;
        for (const auto& child : parent.Children())
            if (auto* entity = Game::Entity().EntityOf(*child); entity && &entity->Root() == child.get()) {
                if (dynamic_cast<Logic*>(entity))
                    found.push_back(child.get());
                std::ranges::copy(All<Logic>(*child), std::back_inserter(found));
            }
        return found;
    }

    // Two boxes with the same sprite give its name twice, which fails an unordered match. A
    // picture outside this list is passed over, so new scenery has to be named here before a test
    // can see it.
    static std::vector<std::string> Scenery()
    {
        std::vector<std::string> names;
        for (const Node* box : All<BoxEntity>())
            for (const char* name : {"bench", "well_ruin", "well", "castle_0", "castle_1", "castle_2", "castle_3",
                                     "weeds", "oak", "fir", "birch"})
                if (box->Get<SpriteRenderer>("Picture").sprite == ArtExtension::GetMainSprite(name))
                    names.emplace_back(name);
        return names;
    }

    /// A task's price is its id.
    static Node* PanelOf(int taskId)
    {
        for (const auto& panel : Game::Scene().Get("CanvasScene").Children())
            if (panel->Get<Label>("NumTxt").Text() == std::to_string(taskId))
                return &panel->Get("BgImage");
        return nullptr;
    }
    static std::vector<int> Panels()
    {
        std::vector<int> ids;
        for (const auto& panel : Game::Scene().Get("CanvasScene").Children())
            ids.push_back(std::stoi(panel->Get<Label>("NumTxt").Text()));
        return ids;
    }

    // The panel has to be showing: PanelOf gives null for a task without one, and this
    // dereferences it.
    void TapPanel(int taskId) { game->Tap(Driver::PixelOf(*PanelOf(taskId))); }
    void PlayOutScenes()
    {
        WaitUntil([] { return Game::Task().Idle(); });
        game->Wait(2);
    }
    void BackToMap()
    {
        Game::Procedure().Current<ProcedureGame>()->GoMain();
        WaitForScene();
    }
};

TEST_F(HomeMap, APanelDoesAReadyTaskAndExplainsAnyOther)
{
    GivenStory({1}, 2);
    Launch();
    EXPECT_THAT(Scenery(), UnorderedElementsAre("bench", "well_ruin", "castle_0"));

    TapPanel(2);
    game->Wait(1);
    // A second into the scene, the panel of 2 is gone, but 6 and 7 and the 20 gold are still to
    // come.
    EXPECT_THAT(Panels(), ElementsAre(3));
    EXPECT_EQ(CameraPoint(), Vec2(-1, -1));
    EXPECT_EQ(Gold(), 0);

    PlayOutScenes();
    EXPECT_THAT(Scenery(), UnorderedElementsAre("bench", "well", "castle_0"));
    EXPECT_THAT(Panels(), UnorderedElementsAre(3, 6, 7));
    EXPECT_EQ(Gold(), 20);

    TapPanel(7);
    game->Wait(0.1);
    EXPECT_TRUE(IsOpen("TaskForm"));
}

TEST_F(HomeMap, ScenesPlayOneAfterTheOtherAndEachPaysItsOwnTask)
{
    GivenStory({1}, 5);
    Launch();
    TapPanel(2);
    Tasks().DoneBranchTask(10001);
    TapPanel(3);

    // Stopping at the first change of gold catches a scene that pays for both: the sum has to
    // stand at 20 before it reaches 20 + 30 = 50.
    WaitUntil([] { return Gold() > 0; });
    EXPECT_EQ(Gold(), 20);
    WaitUntil([] { return Gold() > 20; });
    EXPECT_EQ(Gold(), 50);
    PlayOutScenes();
    EXPECT_THAT(Panels(), UnorderedElementsAre(4, 6, 7));
    EXPECT_THAT(Scenery(), UnorderedElementsAre("bench", "well", "castle_1", "fir"));
}

TEST_F(HomeMap, OnlyMagicIsHeardMendingTheValley)
{
    GivenRows<DRTask>({{.Id = 2, .Name = "Task.2", .NextTask1 = 6, .NextTask2 = 7, .NeedStar = 2, .RewardGold = 20}});
    GivenStory({1}, 9);
    Launch();
    for (const auto& [task, magic] : {std::pair{2, false}, std::pair{7, true}}) {
        SCOPED_TRACE(task);
        game->ear.heard.clear();
        Do(task);
        PlayOutScenes();
        EXPECT_EQ(Heard("UI_TaskDone"), magic);
    }
    EXPECT_THAT(Scenery(), UnorderedElementsAre("bench", "well", "castle_0", "oak"));
}

TEST_F(HomeMap, ThereIsOneCastleInEveryFrameOfThreeHastyRepairs)
{
    GivenStory({1, 2}, 12);
    Launch();
    for (const int task : {3, 4, 5})
        Do(task);

    const Rig& animated = The<Stage>().Layer("Map").Get<Rig>("Castle");
    std::string played;
    while (!Game::Task().Idle()) {
        game->Frame();
        const auto pictures = std::ranges::count_if(Scenery(), [](auto& name) { return name.starts_with("castle"); });
        // The still picture may be missing only while the animated castle stands in for it: one
        // picture passes, none passes if the rig is active, and two fail even then.
        ASSERT_TRUE(pictures == 1 || (pictures == 0 && animated.Active())) << pictures << " after " << played;
        // A name is added when it differs from the last one added, so the many frames of one
        // animation count once and the string shows the order.
        if (animated.Active() && !played.ends_with(animated.AnimationName()))
            played += animated.AnimationName();
    }
    EXPECT_EQ(played, "123");
    EXPECT_FALSE(animated.Active());
    EXPECT_THAT(Panels(), UnorderedElementsAre(6, 7));
}

TEST_F(HomeMap, SceneryIsTheSameWhateverTheOrderAndAfterARestart)
{
    for (const auto& order : {std::array{6, 7}, std::array{7, 6}}) {
        GivenStory({1, 2}, 13);
        Launch();
        for (const int task : order)
            Do(task);
        game->Wait(8);
        EXPECT_THAT(Scenery(), UnorderedElementsAre("bench", "well", "castle_0", "oak"));
        Relaunch();
        EXPECT_THAT(Scenery(), UnorderedElementsAre("bench", "well", "castle_0", "oak"));
    }
}

TEST_F(HomeMap, LeavingForABoardDuringASceneLosesNothing)
{
    GivenStory({1}, 5);
    Launch();
    Do(2);
    Do(3);
    // The board opens while 2 and 3 still have their scenes to play, and the full 20 + 30 has to
    // be in the wallet before the return to the map.
    Game::Procedure().Current<ProcedureMain>()->StartGame();
    WaitForScene();
    PlayOutScenes();
    EXPECT_EQ(Gold(), 50);

    BackToMap();
    EXPECT_THAT(Panels(), UnorderedElementsAre(4, 6, 7));
    EXPECT_THAT(Scenery(), UnorderedElementsAre("bench", "well", "castle_1"));
}

TEST_F(HomeMap, BridgesWonOnABoardAreBuiltInSightOfThePlayer)
{
    GivenStory({1}, 0);
    Launch();
    EnterBoard();
    // One bridge is marked as done and the other is merely set as the task to show. Five seconds
    // on the board build neither, as the look straight after the return shows; the next look finds
    // both.
    Tasks().DoneBranchTask(10002);
    Tasks().curShowTask = 10001;
    game->Wait(5);
    BackToMap();
    EXPECT_THAT(Scenery(), UnorderedElementsAre("bench", "well_ruin", "castle_0"));

    game->Wait(5);
    EXPECT_THAT(Scenery(), UnorderedElementsAre("bench", "well_ruin", "castle_0", "fir", "birch"));
    EXPECT_EQ(CameraPoint(), Vec2(5, 12));
    EXPECT_THAT(Panels(), UnorderedElementsAre(2, 3));
}

TEST_F(HomeMap, WhatFailsToShowHoldsUpNeitherTheSplashNorTheStory)
{
    GivenStory({1}, 2);
    GivenAsset("GameMain/Entities/MapTask.xml", std::nullopt);
    GivenAsset("GameMain/Entities/Player.xml", "<broken");
    GivenAsset("GameMain/Prefabs/Castle.xml", std::nullopt);
    EXPECT_THAT(ExpectLog([&] { Launch(); }), HasSubstr("Player.xml"));

    TapPanel(2);
    PlayOutScenes();
    EXPECT_EQ(Gold(), 20);
    EXPECT_THAT(Panels(), UnorderedElementsAre(3, 6, 7));
}

TEST_F(HomeMap, TheCameraKeepsToTheValleyAndTheHeroineFollowsIt)
{
    GivenStory({1, 2}, 0);
    // A saved position far outside the valley is pulled back to its left edge at -8.25. The right
    // edge, where the swipes end, is at 8.25.
    Given("UserData", UserData{.CameraX = -1e30f});
    Launch();
    EXPECT_NEAR(CameraPoint().x, -8.25f, 0.01f);
    const Node& heroine = *All<PlayerEntity>().at(0);
    game->Wait(4);
    EXPECT_EQ(heroine.position, Vec3(-4, -1, -1));

    for (int swipe = 0; swipe < 6; ++swipe)
        game->Swipe({400, 700}, {140, 700});
    game->Wait(1.5);
    EXPECT_NEAR(CameraPoint().x, 8.25f, 0.01f);
    // The heroine lags behind the camera: 1.5 seconds after the swipes she hasn't moved, and 6
    // seconds later she has arrived. Both waits depend on her delay and pace.
    EXPECT_EQ(heroine.position.x, -4);
    game->Wait(6);
    EXPECT_EQ(heroine.position, Vec3(6, -1, -1));

    Relaunch();
    EXPECT_NEAR(CameraPoint().x, 8.25f, 0.01f);
}

TEST_F(HomeMap, WithNoWayOpenTheHeroineStaysWhereSheIs)
{
    GivenStory({}, 0);
    Launch();
    const Node& heroine = *All<PlayerEntity>().at(0);
    const Vec3 start = heroine.position;
    game->Swipe({400, 700}, {140, 700});
    game->Wait(4);
    EXPECT_TRUE(heroine.Active());
    EXPECT_EQ(heroine.position, start);
}

TEST_F(HomeMap, TheFirstCompanionFreesTheFairyWhoThenAnswersTaps)
{
    GivenStory({1, 2, 7}, 8);
    Launch();
    const Node& fairy = *All<ElfEntity>().at(0);
    const Rig& rig = fairy.Get<Rig>("Rig");
    // The position is read anew at each tap, since the fairy moves between them.
    const auto tapFairy = [&] { game->Tap(Driver::PixelOfWorld(fairy.position)); };
    tapFairy();
    EXPECT_EQ(rig.AnimationName(), "Seal");

    TapPanel(8);
    WaitUntil([&] { return rig.AnimationName().starts_with("Fly"); });
    tapFairy();
    EXPECT_THAT(std::string(rig.AnimationName()), StartsWith("Fly"));

    WaitUntil([&] { return rig.AnimationName().starts_with("Idle"); }, 30);
    EXPECT_LT(glm::distance(Vec2(fairy.position), Vec2(-3.5f, -1)), 4);
    // The fairy may have settled outside the view, and a tap needs a pixel on the screen, so the
    // camera is brought to it.
    Game::MainCamera().position = fairy.position;
    tapFairy();
    EXPECT_THAT(std::string(rig.AnimationName()), StartsWith("Click"));
}

TEST_F(HomeMap, ADigSpotOffersItsTreasureForAMinuteUntilTheDaysAdsAreUsedUp)
{
    GivenStory({1}, 0);
    Launch();
    game->Tap(Driver::PixelOfWorld({-5, -1.8f, 0}));
    game->Wait(0.1);
    EXPECT_TRUE(IsOpen("RewardAdsForm"));
    // With the 0.1 above, 58.1 seconds have passed since the tap and the spot is still there; 3
    // more make 61.1, past the minute.
    game->Wait(58);
    EXPECT_EQ(All<BoxTreasureEntity>().size(), 1);
    game->Wait(3);
    EXPECT_THAT(All<BoxTreasureEntity>(), IsEmpty());

    // Set in the live record, so the count has to reach the next start through the save.
    GameSetting::CurSignLotteryData().RewardAdsNum = 5;
    Relaunch();
    EXPECT_THAT(All<BoxTreasureEntity>(), IsEmpty());
}

} // namespace
} // namespace Lumbrook
