#include "meta/story/TaskManager.h"

#include "data/GameSetting.h"
#include "data/SavedRecords.h"
#include "forms/widgets/TreasureRewardArgs.h"
#include "framework/GameMain.h"
#include "framework/Messages.h"
#include "framework/Shorthands.h"
#include "framework/assets/ArtComponent.h"
#include "meta/economy/GameManager.h"
#include "meta/map/MapManager.h"
#include "services/EventTrack.h"

#include <algorithm>

namespace Lumbrook {
namespace {

// The rows of RewardTreasure with the first chest of each kind.
constexpr int FirstTenRow = 101;
constexpr int FirstAreaRow = 1001;

TaskData& Story()
{
    return GameSetting::CurTaskData();
}

const DRRewardTreasure* NextTenChest()
{
    const int row = FirstTenRow + Story().TenRewardNum;
    return row < FirstAreaRow ? Table<DRRewardTreasure>().Find(row) : nullptr;
}

const DRRewardTreasure* NextAreaChest()
{
    return Table<DRRewardTreasure>().Find(FirstAreaRow + Story().AreaRewardNum);
}

std::vector<ItemCount> ContentsOf(const DRRewardTreasure* chest)
{
    return chest ? chest->Rewards() : std::vector<ItemCount>{};
}

void OpenChest(const DRRewardTreasure& chest, int& claimed, int Receipts::*receipt, const char* picture)
{
    ++claimed;
    GameSetting::SaveTask();
    Receipts paid;
    paid.*receipt = claimed;
    TreasureRewardArgs::Create(ArtExtension::GetUISprite(picture), chest.Rewards(), paid).Open();
    Fire<TaskReflashEventArgs>();
}

} // namespace

void TaskManager::Init()
{
    GameComponent::Init();

    // The opening lesson starts over at every launch until it has done the first task, and so does the story.
    if (GameSetting::CurGuideData().GuideStep < NoviceGuideStep::TempEnd) {
        Story().DoneTasks.clear();
        Story().DoingTasks.clear();
    }
    for (const int id : Story().DoneTasks) {
        GetTask(id)->tState = TaskState::Done;
        GameMain::MapManager().AddWay(id);
    }
    for (const int id : Story().DoingTasks)
        GetTask(id)->tState = TaskState::Doing;
    ReflashTask(false);

    EveryFrame([this](float) {
        if (std::exchange(reflashTaskState, false))
            ReflashTask(false);
    });
}

void SettleOlderStory()
{
    GameMain::TaskManager().SettleOlder();
}

// The story came back from a backup older than the wallet, so that a task done or a chest opened since may show as
// still to be had. The chests reached count as opened, and the open tasks that the stars then held paid for pay nothing
// more when they are done: one of them may have been done since, as each is written at once. It costs at most what
// those would have paid. A wallet with receipts tells the tasks, which pay into it alone, and the chests too, unless
// the reward bar that a chest's pieces go to came from a newer moment than the wallet: then the chests reached count
// as opened, as a chest claimed since may have paid it.
void TaskManager::SettleOlder()
{
    const bool receipts = GameSetting::WalletKeepsReceipts();
    if (receipts && !GameSetting::NewerThanTheWallet(KeyOf(&Progress::bar)))
        return; // the receipts tell it all
    while (HasTenReward())
        ++Story().TenRewardNum;
    while (HasAreaReward())
        ++Story().AreaRewardNum;
    for (const int id : Story().DoingTasks)
        if (const TaskMap* task = GetTask(id);
            !receipts && task && StarNum() >= task->NeedStar() && std::ranges::count(Story().Withheld, id) == 0)
            Story().Withheld.push_back(id);
    if (receipts)
        Log("the story is older than a wallet: the chests reached pay nothing more");
    else
        Log("the story is older than the wallet: its ready tasks and the chests reached pay nothing more");
    GameSetting::SaveTask();
    Fire<TaskReflashEventArgs>();
}

void CatchUpStory(const Receipts& paid)
{
    GameMain::TaskManager().CatchUp(paid);
}

Receipts StoryReceipts()
{
    return GameMain::TaskManager().Paid();
}

// The story came back older than the wallet, or was lost, and the wallet's receipts say how far it had paid. Each task
// paid for is done as completing it would have done it, but pays nothing, and the chests claimed are claimed. Its stars
// are taken from the story's count, down to 0 at most: stars leave the count only for tasks, so those that the older
// story still holds are the very ones that went first into the tasks done since, and would otherwise pay for them
// twice. What the player held beyond them came back lost with the newer story, and isn't asked for again.
void TaskManager::CatchUp(const Receipts& paid)
{
    // The opening lesson plays its task again, which pays nothing then, and the story catches up once it is over.
    if (GameSetting::CurGuideData().GuideStep < NoviceGuideStep::TempEnd)
        return;
    bool changed = false;
    for (const int id : paid.Tasks) {
        TaskMap* task = GetTask(id);
        if (!task || IsDone(id))
            continue;
        Story().StarNum = std::max(Story().StarNum - task->NeedStar(), 0);
        std::erase(Story().Withheld, id);
        MarkDone(*task);
        for (const int next : task->NextTasks())
            if (TaskMap* opened = GetTask(next))
                Open(*opened);
        changed = true;
    }
    // A companion comes with its task, as the companions may have come back older too.
    const auto unlocking = std::ranges::count_if(GameConstant::RoleUnlockTasks, [this](int id) { return IsDone(id); });
    while (changed && GameMain::GameManager().RoleNum() < unlocking
           && GameMain::GameManager().RoleNum() < GameConstant::MaxRoleNum)
        GameMain::GameManager().UnlockRole();
    for (const auto& [claimed, receipt] :
         {std::pair{&TaskData::TenRewardNum, paid.TenChests}, std::pair{&TaskData::AreaRewardNum, paid.AreaChests}})
        if (Story().*claimed < receipt) {
            Story().*claimed = receipt;
            changed = true;
        }
    if (!changed)
        return;
    Log("the story is behind what the wallet was paid for: it is brought up to it");
    ReflashTask(true);
    GameSetting::SaveTask();
}

Receipts TaskManager::Paid() const
{
    return {.Tasks = Story().DoneTasks, .TenChests = Story().TenRewardNum, .AreaChests = Story().AreaRewardNum};
}

void TaskManager::Withhold(int id)
{
    if (std::ranges::count(Story().Withheld, id) == 0) {
        Story().Withheld.push_back(id);
        GameSetting::SaveTask();
    }
}

TaskMap* TaskManager::GetTask(int id)
{
    const DRTask* row = Table<DRTask>().Find(id);
    return row ? &allTasks.try_emplace(id, *row).first->second : nullptr;
}

bool TaskManager::IsDone(int id) const
{
    const auto task = allTasks.find(id);
    return task != allTasks.end() && task->second.TState() == TaskState::Done;
}

const std::vector<int>& TaskManager::DoingTasks() const
{
    return Story().DoingTasks;
}

bool TaskManager::HasReady() const
{
    return std::ranges::any_of(DoingTasks(), [this](int id) { return allTasks.at(id).Ready(); });
}

int TaskManager::DoneNum() const
{
    return static_cast<int>(Story().DoneTasks.size());
}

int TaskManager::StarNum() const
{
    return Story().StarNum;
}

void TaskManager::AddStar(int num)
{
    Story().StarNum += num;
    reflashTaskState = true;
    GameSetting::SaveTask();
}

void TaskManager::CreateNewTask(int id)
{
    TaskMap* task = GetTask(id);
    if (!task)
        return;
    Open(*task);
    GameSetting::SaveTask();
    reflashTaskState = true;
    Fire<TaskCreateEventArgs>(id);
}

void TaskManager::DoTask(TaskMap& task)
{
    using namespace GameConstant;
    if (!task.Ready())
        return;

    const int id = task.TaskId();
    if (std::ranges::count(RoleUnlockTasks, id) > 0)
        GameMain::GameManager().UnlockRole();
    Story().StarNum -= task.NeedStar();
    MarkDone(task);
    for (const int next : task.NextTasks())
        Open(*GetTask(next));
    ReflashTask(true);

    std::vector<ItemCount> rewards{{static_cast<int>(RewardType::Exp), task.RewardExp()},
                                   {static_cast<int>(RewardType::Gold), task.RewardGold()}};
    std::erase_if(rewards, [](ItemCount reward) { return reward.y <= 0; });
    // The wallet holds them already where it has a receipt for the task: the lesson, say, played it again.
    if (std::erase(Story().Withheld, id) > 0 || GameSetting::CurUserData().Paid.Holds(id))
        rewards.clear();
    completeTasks[id] = {Game::Task().GenerateTask<TaskCompleteTask>(TaskPriority::MainTask, &task),
                         GameMain::Pending().Add(rewards, GameMode::Normal, {.Tasks = {id}})};
    if (task.TalkId() != 0)
        Game::Task().GenerateTask<TalkTask>(TaskPriority::Talk, task.TalkId());

    GameSetting::SaveTask(true);
    EventTrack::TaskDone();
}

void TaskManager::TaskComplete(int id)
{
    const auto completion = completeTasks.extract(id);
    if (!completion)
        return;
    GameMain::Pending().Pay(completion.mapped().ticket, Vec3{0});
    completion.mapped().step->OnComplete("task paid");
}

void TaskManager::DoneBranchTask(int id)
{
    TaskMap* task = GetTask(id);
    if (!task || !TaskMap::IsBridge(id) || IsDone(id))
        return;
    MarkDone(*task);
    // It pays nothing, but the story comes back with it as far as the wallet goes.
    GameSetting::CurUserData().Paid.Add({.Tasks = {id}});
    GameSetting::SaveUser();
    GameSetting::SaveTask(true);
    // It counts towards the chests, and so towards their red dot.
    Fire<TaskReflashEventArgs>();
}

void TaskManager::Open(TaskMap& task)
{
    if (task.tState != TaskState::Create)
        return;
    task.tState = TaskState::Doing;
    Story().DoingTasks.push_back(task.TaskId());
}

void TaskManager::MarkDone(TaskMap& task)
{
    const int id = task.TaskId();
    task.tState = TaskState::Done;
    std::erase(Story().DoingTasks, id);
    Story().DoneTasks.push_back(id);
    GameMain::MapManager().AddWay(id);
    Fire<TaskDoneEventArgs>(id);
}

void TaskManager::ReflashTask(bool force)
{
    bool changed = false;
    for (const int id : DoingTasks()) {
        TaskMap& task = allTasks.at(id);
        const TaskState state = StarNum() >= task.NeedStar() ? TaskState::Ready : TaskState::Doing;
        changed |= std::exchange(task.tState, state) != state;
    }
    if (changed || force)
        Fire<TaskReflashEventArgs>();
}

int TaskManager::TenNum() const
{
    return NextTenChest() ? DoneNum() - TenNeed * Story().TenRewardNum : TenNeed;
}

int TaskManager::AreaNum() const
{
    if (!NextAreaChest())
        return AreaNeed();
    int curAreaDone = 0;
    for (int claimed = 0; claimed < Story().AreaRewardNum; ++claimed)
        curAreaDone += Table<DRRewardTreasure>()[FirstAreaRow + claimed].Probability;
    return DoneNum() - curAreaDone;
}

int TaskManager::AreaNeed() const
{
    const DRRewardTreasure* area = GetCurAreaReward();
    return area ? area->Probability : 1;
}

bool TaskManager::HasTenReward() const
{
    return NextTenChest() && TenNum() >= TenNeed;
}

bool TaskManager::HasAreaReward() const
{
    return NextAreaChest() && AreaNum() >= AreaNeed();
}

std::vector<ItemCount> TaskManager::TenRewards() const
{
    return ContentsOf(NextTenChest());
}

std::vector<ItemCount> TaskManager::AreaRewards() const
{
    return ContentsOf(NextAreaChest());
}

const DRRewardTreasure* TaskManager::GetCurAreaReward() const
{
    const DRRewardTreasure* next = NextAreaChest();
    return next ? next : Table<DRRewardTreasure>().Find(FirstAreaRow + Story().AreaRewardNum - 1);
}

void TaskManager::GetTenReward()
{
    if (!HasTenReward())
        return;
    OpenChest(*NextTenChest(), Story().TenRewardNum, &Receipts::TenChests, "UI_Icon_Gift_1_1");
    EventTrack::TenTaskGift();
}

void TaskManager::GetAreaReward()
{
    if (!HasAreaReward())
        return;
    OpenChest(*NextAreaChest(), Story().AreaRewardNum, &Receipts::AreaChests, "UI_Icon_Gift_2_2");
    EventTrack::AreaTaskGfit();
}

} // namespace Lumbrook
