// The game with a story of a few tasks on a map of a few pieces.
#pragma once

#include "data/RewardRows.h"
#include "data/TaskRows.h"
#include "engine/scene/Camera.h"
#include "framework/Game.h"
#include "framework/GameMain.h"
#include "meta/story/TaskManager.h"
#include "support/GameTest.h"

namespace Lumbrook {

/// 1 opens 2 and 3; 2 opens 6 and 7, which opens 8; 3 to 5 are the castle. Task n costs n stars and pays 10n gold.
class StoryTest : public GameTest {
protected:
    // The one task with a Conversation, whose value 1 is the Id of the single DRTalk row below;
    // the others have 0.
    static constexpr int TalkingTask = 6;

    StoryTest()
    {
        const auto task = [](int id, int next1 = 0, int next2 = 0) {
            // Stars, gold and experience all follow from this one number: task 5 costs 5 stars and
            // pays 50 gold and 5 experience, while a bridge costs and pays nothing.
            const int size = TaskMap::IsBridge(id) ? 0 : id;
            return DRTask{.Id = id,
                          .Conversation = id == TalkingTask ? 1 : 0,
                          .AnimIndex = 1,
                          .Name = fmt::format("Task.{}", id),
                          .NextTask1 = next1,
                          .NextTask2 = next2,
                          .NeedStar = size,
                          .RewardGold = 10 * size,
                          .RewardXp = size};
        };
        // A next task of 0 stands for none, as with 5, 6 and 8, where the branches end. No row
        // leads to 10001, 10002 or 10003.
        GivenTable<DRTask>({task(1, 2, 3), task(2, 6, 7), task(3, 4), task(4, 5), task(5), task(6), task(7, 8), task(8),
                            task(10001), task(10002), task(10003)});
        GivenRows<DRTalk>({{.Id = 1, .Role = 1001, .English = "Emily"}});
        // Tasks 1 to 8 give 36 experience between them, well short of the 1000 in this row.
        GivenRows<DRLevel>({{.Id = 1, .Exp = 1000}});

        const auto chest = [](int id, int diamonds, int tasks) {
            return DRRewardTreasure{
                .Id = id, .Image = "UI_Area_1", .Reward_1 = 2, .Reward_Num_1 = diamonds, .Probability = tasks};
        };
        // No two chests pay the same, so the amount gained tells which one was opened, even for
        // 10002 and 10003, which share the task count 4.
        GivenTable<DRRewardTreasure>({chest(101, 11, 0), chest(1001, 21, 4), chest(1002, 22, 6), chest(10001, 31, 2),
                                      chest(10002, 32, 4), chest(10003, 33, 4), chest(10004, 34, 6)});

        // Names the same ids as the task table. The castle's sprites hand over to one another
        // through removeWith: castle_1 goes with task 4 and castle_2 with task 5, so that finished
        // stages don't pile up. Tasks 8 and 10003 have a point but no pieces.
        GivenAsset("GameMain/Map/Map.asset", R"(<map>
          <area id="1">
            <task id="1" at="-3 0"><done sprite="bench" at="0 0"/></task>
            <task id="2" at="-1 -1"><start sprite="well_ruin" at="0 0"/><done sprite="well" at="0 0"/></task>
            <task id="3" at="-4 1"><start sprite="castle_0" at="0 0"/><done sprite="castle_1" at="0 0" removeWith="4"/></task>
            <task id="4" at="-4 1"><done sprite="castle_2" at="0 0" removeWith="5"/></task>
            <task id="5" at="-4 1"><done sprite="castle_3" at="0 0"/><done effect="EffectMax" at="0 1"/></task>
            <task id="6" at="-3 -2"><done sprite="weeds" at="0 0" removeWith="7"/></task>
            <task id="7" at="-1 1"><done sprite="oak" at="0 0"/></task>
            <task id="8" at="-2 2"/>
            <task id="10001" at="5 12"><done sprite="fir" at="0 0"/></task>
            <task id="10002" at="6 12"><done sprite="birch" at="0 0"/></task>
            <task id="10003" at="7 12"/>
          </area>
          <way task="1" from="-3 -1" to="-4 -1"/> <way task="2" from="5 -1" to="6 -1"/> <way task="3" from="-3 -1" to="-2 -1"/>
          <sister task="2" at="1 1"/> <sister task="7" at="2 2"/> <boy task="1" at="3 3"/> <boy task="10001" at="4 4"/>
          <dig task="1" at="-5 -2"/> <dig task="3" at="-1 -3"/> <dig task="4" at="0 5"/>
        </map>)");
    }

    /// The tasks that follow from the done ones are open.
    void GivenStory(std::vector<int> done, int stars)
    {
        Given("TaskData", TaskData{.DoneTasks = std::move(done), .StarNum = stars});
    }

    /// The file that a launch from what was given writes as it quits, after which the files are all there is.
    std::string FileOfTheGivenStart()
    {
        Launch();
        game->Quit();
        game.reset();
        // Comes after the launch, which still needs what was given.
        GivenNewPlayer();
        return folder.Read("settings.json");
    }

    static TaskManager& Tasks() { return GameMain::TaskManager(); }
    // GetTask has to find the id, since its result is dereferenced.
    static void Do(int taskId) { Tasks().DoTask(*Tasks().GetTask(taskId)); }
    static int Gold() { return GameSetting::CurUserData().Gold; }
    static Vec2 CameraPoint() { return Game::MainCamera().position; }
};

} // namespace Lumbrook
