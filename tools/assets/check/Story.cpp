// The story's tasks, the bridges that complete some of them, and the talks.
#include "assets/check/Check.h"
#include "assets/check/Review.h"
#include "framework/GameConstant.h"

#include <set>

namespace Assets {

using namespace Lumbrook;

namespace {

/// Bridge task k of branch t is t × BridgeSpan + k, and its item is BridgeItemOffset higher.
constexpr int BridgeSpan = 10000;
// Bridge 3 of branch 2 is task 20003, and its item is 40003.
constexpr int BridgeItemOffset = 2 * BridgeSpan;
constexpr int MaxBridges = 9;

constexpr int DragonSpeaker = 1010;

void CheckTasks(Review& review)
{
    // Maps each task to the one that opens it. Only the first opener is kept, and a second one is
    // reported. Task 1 is never entered, since it is where the story starts and must stay a root.
    std::map<int, int> openedBy;
    for (const auto& task : review.Rows<DRTask>()) {
        review.ExpectText(task.Name, task.where);
        review.Expect(task.RewardItem == 0, task.where, "RewardItem should be 0, since nothing pays it");
        if (task.Conversation > 0)
            review.ExpectRow<DRTalk>(task.Conversation, task.where);
        for (const int next : task.NextTasks()) {
            review.ExpectRow<DRTask>(next, task.where);
            review.Expect(next != 1 && openedBy.emplace(next, task.Id).second, task.where,
                          "task {} is already opened elsewhere", next);
        }
    }

    for (const auto& task : review.Rows<DRTask>()) {
        int root = task.Id;
        // Climbs from the task to its first ancestor, for example from 5 to 2 to 1. If tasks open
        // each other in a circle there is no such ancestor, so the number of steps is capped at
        // the number of links; the climb then ends on a task other than 1 and is reported.
        for (size_t steps = 0; openedBy.contains(root) && steps < openedBy.size(); ++steps)
            root = openedBy.at(root);
        review.Expect(root == 1 || task.Id > BridgeSpan, task.where, "the story never leads to this task");
    }
    for (const int task : GameConstant::RoleUnlockTasks)
        review.ExpectRow<DRTask>(task);
}

void CheckBridges(Review& review)
{
    // Checks the link from item to task; the loop below checks it from task to item, so neither
    // can exist without the other.
    for (const auto& item : review.Rows<DRItem>())
        if (item.Category == GameConstant::BridgeCategory)
            review.ExpectRow<DRTask>(item.Id - BridgeItemOffset, item.where);

    for (const auto& task : review.Rows<DRTask>()) {
        if (task.Id < BridgeSpan)
            continue;
        // 20003 gives branch 2 and number 3, while 20010 gives number 10 and is refused.
        const int number = task.Id % BridgeSpan;
        review.Expect(task.Id / BridgeSpan <= BranchCount && number >= 1 && number <= MaxBridges, task.where,
                      "a bridge task's id is its branch times {} plus 1 to {}", BridgeSpan, MaxBridges);
        if (const auto* item = review.ExpectRow<DRItem>(task.Id + BridgeItemOffset, task.where))
            review.Expect(item->Category == GameConstant::BridgeCategory, item->where, "a bridge's Category is {}",
                          GameConstant::BridgeCategory);
    }
}

void CheckTalks(Review& review)
{
    // The opening lesson's lines.
    review.ExpectRows<DRTalk>(1001, 1002);
    review.ExpectRows<DRTalk>(10001, 10010);

    for (const auto& line : review.Rows<DRTalk>()) {
        review.ExpectText(line.English, line.where);
        review.Expect(GameConstant::Roles.Find(line.Role) || line.Role == DragonSpeaker, line.where,
                      "there is no speaker {}", line.Role);
        if (line.Next > 0)
            review.ExpectRow<DRTalk>(line.Next, line.where);

        // Follows the talk until it runs out or reaches a line already heard. It comes back to the
        // starting line only if that line is part of a loop, so a loop is reported at the lines
        // that form it, and not at lines that merely lead into it.
        std::set<int> heard;
        const DRTalk* next = &line;
        while (next && heard.insert(next->Id).second)
            next = review.Find<DRTalk>(next->Next);
        review.Expect(next != &line, line.where, "this talk never ends");
    }
}

} // namespace

void CheckStory(Review& review)
{
    CheckTasks(review);
    CheckBridges(review);
    CheckTalks(review);
}

} // namespace Assets
