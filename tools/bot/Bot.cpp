/*
 * Plays the story from sitting to sitting through a Driver, reading the game's state as JSON and
 * answering with lines of text commands. PlayToTheEnd runs a sitting, moves the clock to the next
 * one and restarts the game. Within a sitting, each round takes one decision in Act, lets the game
 * catch up, and then has Look replace the snapshot from which all the decisions are made. A
 * command that left the fingerprint unchanged is barred for a while, so that the next best one
 * gets its turn, and too many idle rounds end the sitting. Along the way, levels, areas and events
 * are noted as milestones with their day and minutes.
 */
#include "bot/Bot.h"

#include "board/BoardManager.h"
#include "data/GameSetting.h"
#include "data/ResManager.h"
#include "data/Tables.h"
#include "drive/Guide.h"
#include "engine/core/Error.h"
#include "framework/GameConstant.h"
#include "framework/GameMain.h"
#include "framework/Shorthands.h"
#include "meta/events/BranchManager.h"
#include "meta/story/TaskManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <ranges>

namespace Lumbrook {
namespace {

/// Story tasks have smaller ids, bridges larger.
constexpr int FirstBridgeTask = 10000;
// The areas lie in consecutive rows, so area n is in row 1000 + n.
constexpr int FirstAreaRow = 1001;
constexpr int BoardCells = 9 * 7;
/// Merges that aren't on the way to an order wait until the board is this crowded.
constexpr int RoomToKeep = 10;
/// And below this, pieces that no order wants are sold.
constexpr int RoomToSell = 4;
/// Actions in a row that change nothing before a sitting is given up.
constexpr int MostIdleActions = 40;
/// How long something that changed nothing is left alone.
constexpr double FutileSeconds = 30;
/// When the sittings of a day begin, by the clock.
constexpr std::array SittingHours{8.0, 12.0, 17.0, 21.0};
// The sitting's number picks its hour by remainder, while stalls and picture names are reckoned
// with SittingsPerDay. The two must agree, or the days would drift apart.
static_assert(SittingHours.size() == Bot::SittingsPerDay);
constexpr double DaySeconds = 24 * 3600;

bool Has(const std::vector<std::string>& names, std::string_view name)
{
    return std::ranges::find(names, name) != names.end();
}

// Takes the cover as the plain number found in the state. Nets and paper boxes are not free: such
// a piece can't be dragged, though a netted one can still be merged onto.
bool IsFree(int cover)
{
    return cover == static_cast<int>(CheckerType::Undefined) || cover == static_cast<int>(CheckerType::NormalChecker);
}

const DRItem* ItemRow(int id)
{
    return ResManager::GetItem(id);
}

// An id without a row gives Undefined, so callers can compare the type without checking for null.
ItemType TypeOf(int id)
{
    const DRItem* row = ItemRow(id);
    return row ? static_cast<ItemType>(row->Type) : ItemType::Undefined;
}

/// The chains that a generator's taps drop.
std::vector<int> DroppedChains(int generator)
{
    // Drops that are no items are skipped, and an id that is no generator gives an empty list. A
    // chain can appear twice, which does no harm to a caller that only asks whether one is wanted.
    std::vector<int> chains;
    if (const DRResBox* box = ResManager::GetResBox(generator))
        for (const int drop : {box->DropId_1, box->DropId_2, box->DropId_3, box->DropId_4, box->DropId_5})
            if (const DRItem* item = ItemRow(drop))
                chains.push_back(item->Category);
    return chains;
}

/// The one that ends the story.
int LastStoryTask()
{
    int last = 0;
    for (const DRTask& task : Table<DRTask>().All())
        if (task.Id < FirstBridgeTask)
            last = std::max(last, task.Id);
    return last;
}

/// The story tasks done when the given area is complete.
int AreaEnd(int area)
{
    // The sum runs over all areas up to this one, with Probability read as the number of tasks in
    // each. If the first two rows hold 5 and 7, area 1 ends at 5 and area 2 at 12. A missing row
    // gives the largest int, which no count of tasks reaches, so an area that doesn't exist is
    // never complete.
    int tasks = 0;
    for (int row = FirstAreaRow; row < FirstAreaRow + area; ++row)
        if (const DRRewardTreasure* chest = Table<DRRewardTreasure>().Find(row))
            tasks += chest->Probability;
        else
            return std::numeric_limits<int>::max();
    return tasks;
}

} // namespace

// The first Look has to come before anything else, as the records are read from its snapshot. With
// lastLevel at 0, the first Note lists every level from 1 up to the one the save begins with.
Bot::Bot(const Driver::Options& options, const Plan& plan) : game(options), plan(plan)
{
    Look();
    lastLevel = 0;
}

bool Bot::PlayToTheEnd(const std::function<void(const Bot&)>& afterSitting)
{
    while (!Finished() && Day() <= plan.mostDays) {
        const double began = SittingHours.at(sitting % SittingHours.size()) * 3600;
        Sit();
        // Still before the sitting is counted, so a sitting in which the story moved on gives 0.
        longestStall = std::max(longestStall, sitting - lastStorySitting);
        if (!plan.stallShots.empty() && sitting - lastStorySitting > StallDays * SittingsPerDay)
            ShootStall();
        ++sitting;
        // Home until the next sitting; the game is closed and started again.
        const double next = (sitting % SittingHours.size() == 0 ? DaySeconds : 0)
            + SittingHours.at(sitting % SittingHours.size()) * 3600;
        // The time away runs from the end of this sitting to the hour of the next. After 1800
        // seconds played from 21:00, the next is at 24 + 8 = 32 hours, so 115200 - 75600 - 1800 =
        // 37800 seconds are left. A sitting that overran the next one's hour is still followed by
        // a minute away.
        Do(fmt::format("away {:.0f}", std::max(60.0, next - began - sittingSeconds)));
        Do("restart");
        Do("wait 1");
        // Without a fresh snapshot, the callback and the loop's own condition would judge by the
        // state before the restart.
        Look();
        if (afterSitting)
            afterSitting(*this);
    }
    return Finished();
}

int Bot::Level() const
{
    return Record(GameSetting::UserDataKey).value("Level", 0);
}

// Bridges share the list of done tasks, so its size alone would count too many.
int Bot::StoryDone() const
{
    int done = 0;
    for (const int id : Record(GameSetting::TaskDataKey).value("DoneTasks", std::vector<int>{}))
        done += id < FirstBridgeTask;
    return done;
}

// Looks for the id of the last story task itself and doesn't compare counts. It sees the records
// as of the last Look.
bool Bot::Finished() const
{
    for (const int id : Record(GameSetting::TaskDataKey).value("DoneTasks", std::vector<int>{}))
        if (id == LastStoryTask())
            return true;
    return false;
}

double Bot::LongestStall() const
{
    // The stall is counted in sittings and told in days: 6 sittings at 4 a day are 1.5.
    return static_cast<double>(longestStall) / SittingsPerDay;
}

void Bot::ShootStall()
{
    namespace fs = std::filesystem;
    fs::create_directories(plan.stallShots);
    // Picture and text share this name. On day 7, sitting number 25 gives 25 % 4 + 1 = 2, and so
    // "day-07-2".
    const std::string name = fmt::format("day-{:02}-{}", Day(), sitting % SittingsPerDay + 1);
    Do(fmt::format("shot {}", (plan.stallShots / (name + ".png")).string()));
    // What the picture shows, by id: "." is empty, "n" a net, "p" a paper box, "b" a bubble.
    std::array<std::array<std::string, 7>, 9> cells;
    for (auto& row : cells)
        row.fill(".");
    // Pieces outside the 9 by 7 cells are left out of the text, as at() would throw on them. A
    // netted 1203 is written as "1203n", and one in a bubble as "1203b".
    for (const Piece& piece : pieces)
        if (piece.row >= 0 && piece.row < 9 && piece.col >= 0 && piece.col < 7)
            cells.at(piece.row).at(piece.col) =
                fmt::format("{}{}{}", piece.item,
                            piece.cover == static_cast<int>(CheckerType::SpiderNet)      ? "n"
                                : piece.cover == static_cast<int>(CheckerType::PaperBox) ? "p"
                                                                                         : "",
                            piece.bubble ? "b" : "");
    std::string text = fmt::format("{} on the {} board; orders want", name, board.empty() ? "no" : board);
    for (const auto& [item, count] : Needs())
        text += fmt::format(" {}x{}", item, count);
    text += fmt::format("\nbag {}\n", Record(GameSetting::InventoryDataKey).dump());
    for (const auto& row : cells) {
        for (const std::string& cell : row)
            text += fmt::format("{:>7}", cell);
        text += '\n';
    }
    std::ofstream(plan.stallShots / (name + ".txt")) << text;
}

// Within the class this name hides the Table template, which is why the methods spell out
// Lumbrook::Table.
std::string Bot::Table() const
{
    std::string table = fmt::format("{:<28} {:>4} {:>9}\n", "reached", "day", "minutes");
    for (const Milestone& stone : milestones)
        table += fmt::format("{:<28} {:>4} {:>9.1f}\n", stone.what, stone.day, stone.minutes);
    return table;
}

void Bot::Sit()
{
    // The times in futile are measured on this clock, so setting it back to 0 and clearing them
    // belong together. Otherwise an entry from late in one sitting would bar its command for most
    // of the next.
    sittingSeconds = 0;
    idle = 0;
    futile.clear();
    rested.clear();
    while (sittingSeconds < plan.sittingMinutes * 60 && idle < MostIdleActions) {
        const std::string before = Fingerprint();
        lastTry.clear();
        const bool acted = Act();
        // The finger rests while the game catches up.
        Do(acted ? "wait 0.3" : "wait 1");
        // The wait covers 0.3 seconds of an action, and the clock is moved by the rest, rounded to
        // whole seconds: at 5 seconds an action, 4.7 becomes 5.
        game.ShiftClock(std::llround(plan.actionSeconds - 0.3));
        sittingSeconds += plan.actionSeconds;
        playedSeconds += plan.actionSeconds;
        Look();
        Note();
        NoteEvents();
        const bool changed = Fingerprint() != before;
        // Only a round that both acted and changed something starts the count again. Clicking
        // without effect is as idle as doing nothing.
        idle = acted && changed ? 0 : idle + 1;
        // Only commands sent through Try leave their line in lastTry, so those sent by Do alone,
        // such as waits and the guide's requests, are never barred. A failure at second 120 bars
        // its line until second 150.
        if (!changed && !lastTry.empty())
            futile[lastTry] = sittingSeconds + FutileSeconds;
        if (Finished())
            return;
    }
    if (plan.trace)
        fmt::print(stderr, "# sitting ends: {} {}\n", state["forms"].dump(), state["buttons"].dump());
}

// Works on a copy of the records, as fields are erased from it. The open forms are part of the
// result, so opening or closing a pop-up counts as a change even if no record does.
std::string Bot::Fingerprint() const
{
    // Time alone changes the energy and the clocks, which isn't progress.
    nlohmann::json records = state.at("records");
    if (records.contains(GameSetting::UserDataKey))
        for (const char* field : {"Energy", "EnergyTime", "PlayTime"})
            records[GameSetting::UserDataKey].erase(field);
    return records.dump() + state["board"].dump() + state["forms"].dump();
}

// Replaces forms, buttons and pieces as a whole, so it must not be called while a loop still walks
// one of them.
void Bot::Look()
{
    state = nlohmann::json::parse(Driver::State());
    forms = state["forms"].get<std::vector<std::string>>();
    buttons = state["buttons"].get<std::vector<std::string>>();
    pieces.clear();
    for (const auto& piece : state["board"])
        pieces.push_back({piece["row"], piece["col"], piece["item"], piece["cover"], piece["bubble"], piece["stock"]});
    // The state doesn't tell which board is open, so the button that leads to an event leaves its
    // name in entering. The first look on a board takes that name and puts "main" back. After a
    // click on ActivityGameBtn, this board is "activity" and the one entered next is "main" again,
    // unless another event is chosen.
    if (state["procedure"] != "ProcedureGame")
        board.clear();
    else if (board.empty())
        board = std::exchange(entering, "main");
}

void Bot::Do(const std::string& line)
{
    if (plan.trace)
        fmt::print(stderr, "{}\n", line);
    game.Run(line);
}

// A record that isn't there yet reads as an empty object, so callers get their defaults from
// value(). It is static so that the returned reference stays valid. A reference to a real record
// lasts only until the next Look.
const nlohmann::json& Bot::Record(const char* key) const
{
    static const nlohmann::json none = nlohmann::json::object();
    const auto& records = state.at("records");
    const auto found = records.find(key);
    return found == records.end() ? none : *found;
}

// True means that the command was sent, not that it did anything, which Sit finds out afterwards.
// False lets the caller go on to its next choice.
bool Bot::Try(const std::string& line)
{
    if (const auto found = futile.find(line); found != futile.end() && found->second > sittingSeconds)
        return false;
    Do(line);
    lastTry = line;
    return true;
}

bool Bot::TryClick(const std::string& path)
{
    if (!game.CanClick(path))
        return false;
    // When the command throws, Try never gets to set lastTry, so Sit couldn't bar the line. That
    // has to be done here.
    try {
        return Try("click " + path);
    } catch (const Engine::Error&) {
        // The button went while its list scrolled to it, as the order strip does when a new order comes:
        // the finger finds nothing, and tries again later.
        futile["click " + path] = sittingSeconds + FutileSeconds;
        return false;
    }
}

void Bot::Note()
{
    const double minutes = playedSeconds / 60;
    // Several levels gained in one action each get their own line: going from 3 to 5 notes both 4
    // and 5.
    for (int level = lastLevel + 1; level <= Level(); ++level)
        milestones.push_back({fmt::format("level {}", level), Day(), minutes});
    lastLevel = std::max(lastLevel, Level());

    // Moves past each area whose tasks are all done. With areas that end at 5 and 12, and more
    // story to come, 6 tasks done means area 2. An area without a row stops the loop, as its end
    // can't be reached.
    int area = 1;
    while (AreaEnd(area) < LastStoryTask() && StoryDone() >= AreaEnd(area))
        ++area;
    for (int reached = lastArea + 1; reached <= area; ++reached) {
        const DRRewardTreasure* chest = Lumbrook::Table<DRRewardTreasure>().Find(FirstAreaRow + reached - 1);
        milestones.push_back({fmt::format("area {} {}", reached, chest ? chest->Name : ""), Day(), minutes});
    }
    lastArea = std::max(lastArea, area);
    // The sitting noted here is the one from which stalls are counted.
    if (StoryDone() > lastStoryDone) {
        lastStoryDone = StoryDone();
        lastStorySitting = sitting;
    }
    if (Finished() && (milestones.empty() || milestones.back().what != "ending"))
        milestones.push_back({"ending", Day(), minutes});
}

// Tries the most pressing thing first and stops at the first that acts, since after that the
// snapshot is out of date. False means that nothing could be done, which Sit counts as an idle
// round.
bool Bot::Act()
{
    if (Has(forms, "LoadForm") || Has(forms, "LoadFormOld")) {
        Do("wait 0.5");
        return true;
    }
    if (const auto line = WhatTheHandAsks(game)) {
        Do(*line);
        return true;
    }
    // While the guide is up but its hand asks for nothing, the bot only waits, so that no move of
    // its own gets in the way.
    const int step = Record(GameSetting::GuideDataKey).value("GuideStep", 0);
    if (step < static_cast<int>(NoviceGuideStep::TempEnd) && Has(forms, "NoviceGuideForm")) {
        Do("wait 0.2");
        return true;
    }
    if (ClosePopups())
        return true;
    return state["procedure"] == "ProcedureGame" ? OnBoard() : OnMap();
}

bool Bot::ClosePopups()
{
    static constexpr std::array Claims{
        "TalkForm/BG",
        "LevelUpForm/…/levelUpBtn",
        "RewardForm/…/ClaimBtn",
        "BranchStoryForm/…/DoneBtn",
        "GetShovelForm/…/CloseBtn",
        "TreasureRewardForm/…/CloseBtn",
        // Only a sale opens it, and a sale is meant.
        "SellConfirmForm/…/ConfirmBtn",
    };
    // These go before the general closing below, so that a reward is claimed and a sale confirmed,
    // not dismissed.
    for (const char* claim : Claims)
        if (TryClick(claim))
            return true;
    if (Has(forms, "TaskForm")) {
        const nlohmann::json& story = Record(GameSetting::TaskDataKey);
        const int done = static_cast<int>(story.value("DoneTasks", std::vector<int>{}).size());
        // The next reward is due one step beyond those taken. If TenNeed were 10 and 2 had been
        // taken, it would need 30 tasks. Unlike StoryDone, this count includes the bridges.
        if (done >= TaskManager::TenNeed * (story.value("TenRewardNum", 0) + 1)
            && TryClick("TaskForm/…/TenReward/RewardBtn"))
            return true;
        if (StoryDone() >= AreaEnd(story.value("AreaRewardNum", 0) + 1) && TryClick("TaskForm/…/AreaReward/RewardBtn"))
            return true;
    }
    // The topmost pop-up, closed.
    for (auto form = forms.rbegin(); form != forms.rend(); ++form) {
        // These three aren't pop-ups and must stay. The list is walked from its back, where the
        // topmost form is, and a form that offers nothing to click lets the one below it have its
        // turn.
        if (*form == "MainForm" || *form == "GameForm" || *form == "NoviceGuideForm")
            continue;
        if (*form == "TaskForm" && StoryTaskReady() && TryClick("TaskForm/…/DoneBtn"))
            return true;
        if (*form == "BranchEventForm" && EnterEvent())
            return true;
        if (*form == "SignInForm") {
            for (const std::string& button : buttons)
                if (button.starts_with("SignInForm/") && button.ends_with("/SignBtn") && TryClick(button))
                    return true;
        }
        if (*form == "LuckyForm" && TryClick("LuckyForm/…/FreeBtnObj"))
            return true;
        for (const std::string& button : buttons)
            if (button.starts_with(*form + "/") && button.ends_with("/NormalReward") && TryClick(button))
                return true;
        // From the plainest way to close a form to the last resort, a tap on its background. What
        // a form has to give was tried above, as closing it first would pass that up.
        if (TryClick(*form + "/…/CloseBtn"))
            return true;
        if (TryClick(*form + "/CloseBtn"))
            return true;
        if (TryClick(*form + "/BG"))
            return true;
    }
    return false;
}

// One open story task that the stars can pay for is enough. Bridges don't count here, even when
// they are affordable.
bool Bot::StoryTaskReady() const
{
    const int stars = Record(GameSetting::TaskDataKey).value("StarNum", 0);
    for (const int id : Record(GameSetting::TaskDataKey).value("DoingTasks", std::vector<int>{}))
        if (const DRTask* task = Lumbrook::Table<DRTask>().Find(id);
            task && id < FirstBridgeTask && task->NeedStar <= stars)
            return true;
    return false;
}

bool Bot::OnMap()
{
    // A finished task goes before events, and events before the main board. If the button is
    // barred or can't be clicked, the round stays idle and nothing else is tried.
    if (StoryTaskReady())
        return TryClick("MainForm/…/TaskBtn");
    if (EnterEvent())
        return true;
    return TryClick("MainForm/…/StartBtn");
}

bool Bot::EnterEvent()
{
    // Each event is played once it comes, first thing in every sitting, until its board has nothing left to do.
    if (Level() >= GameConstant::ActivityOpenLevel && !rested.contains("activity")) {
        // One that ran out unfinished is not begun again.
        const nlohmann::json& activity = Record(GameSetting::ActivityDataKey);
        const int64_t end = activity.value("ActivityTime", int64_t{0});
        // Only an activity that the bot has been on has an entry here, so one that was never
        // entered isn't noted as run out. It is over once its end has passed, or when the record
        // shows a different end, which means that another has taken its place.
        const auto known = eventEnds.find("activity");
        const bool over = activity.value("ActivityType", 0) != 0 && end <= Now();
        if (!activityDone && known != eventEnds.end() && (over || end != known->second)) {
            activityDone = true;
            milestones.push_back({"activity ran out", Day(), playedSeconds / 60});
        }
        if (!activityDone && TryClick("MainForm/…/ActivityGameBtn")) {
            entering = "activity";
            return true;
        }
    }
    if (Level() >= GameConstant::BranchOpenLevel && !rested.contains("branch") && doneBranches.size() < 2) {
        if (Has(forms, "BranchEventForm")) {
            // Takes the first branch that can be opened and isn't done yet. The slash after the
            // number matters: with branch 1 done, "/Branch1/" is passed over but "/Branch10/"
            // isn't.
            for (const std::string& button : buttons)
                if (button.starts_with("BranchEventForm/") && button.ends_with("/OpenBtn")
                    && std::ranges::none_of(
                        doneBranches,
                        [&](int type) { return button.find(fmt::format("/Branch{}/", type)) != std::string::npos; })
                    && TryClick(button)) {
                    entering = "branch";
                    return true;
                }
            // No branch is left to open, so the form isn't opened again until the next sitting
            // clears rested.
            rested.insert("branch");
            return TryClick("BranchEventForm/…/CloseBtn");
        }
        return TryClick("MainForm/…/BranchGameBtn");
    }
    return false;
}

int64_t Bot::Now() const
{
    return Record(GameSetting::UserDataKey).value("PlayTime", int64_t{0});
}

bool Bot::HasEnergy() const
{
    return Record(GameSetting::UserDataKey).value("Energy", 0) > 0;
}

// Gives how many of each item the orders of the present board want together: two orders that each
// want one 1203 make it 2. Orders whose row can't be found add nothing.
std::map<int, int> Bot::Needs() const
{
    std::map<int, int> needs;
    if (board == "activity") {
        for (const auto& order : Record(GameSetting::ActivityDataKey).value("Tasks", nlohmann::json::array()))
            for (const int id : order["Items"])
                if (const DRTaskActivity* row = Lumbrook::Table<DRTaskActivity>().Find(id))
                    ++needs[row->Item];
        return needs;
    }
    if (board == "branch") {
        if (const DRBranchTask* row =
                Lumbrook::Table<DRBranchTask>().Find(Record(GameSetting::BranchDataKey).value("BranchTaskId", 0)))
            for (const ItemCount& need : row->Needs())
                needs[need.x] += need.y;
        return needs;
    }
    const nlohmann::json& orders = Record(GameSetting::GameTaskDataKey);
    // Has to come before the lookups below, which need their keys to be there: on a const object,
    // [] doesn't add a missing one.
    if (orders.empty())
        return needs;
    for (const auto& order : orders["AllTasks"])
        if (const DRTaskMain* row = ResManager::GetTaskMain(order["Id"]))
            for (const int item : {row->Item1, row->Item2, row->Item3})
                if (item > 0)
                    ++needs[item];
    if (const DRTaskDaily* row = ResManager::GetTaskDaily(orders["DailyTask"]["Id"]))
        for (const ItemCount& need : row->Needs())
            needs[need.x] += need.y;
    if (const DRTaskTreasure* row = ResManager::GetTaskTreasure(orders["TreasureTask"]["Id"]))
        for (const ItemCount& need : row->Needs())
            needs[need.x] += need.y;
    return needs;
}

bool Bot::OnBoard()
{
    if (board == "main" && StoryTaskReady() && TryClick("GameForm/…/StarBtn"))
        return true;
    if (TryClick("GameForm/…/DoneBtn"))
        return true;
    // Once an event's board offers nothing more, it is left alone for the rest of the sitting. The
    // main board is stayed on, and the idle rounds there let energy return or end the sitting.
    if (WorkTheBoard())
        return true;
    if (board == "main")
        return false;
    rested.insert(board);
    return TryClick("GameForm/…/BackBtn");
}

void Bot::NoteEvents()
{
    const auto note = [this](const std::string& what) {
        // Each text is noted only once, so this can run after every action.
        if (std::ranges::find(milestones, what, &Milestone::what) == milestones.end())
            milestones.push_back({what, Day(), playedSeconds / 60});
    };
    // An event is known by its end. Should another one have begun in its place, the first ran out.
    const auto sameEvent = [&](const std::string& name, int64_t end) {
        // The first end seen for a name is kept. If that was 5000 and the record later says 9000,
        // the event is noted as run out and the answer is false, which makes the callers below
        // treat it as done without calling it finished.
        const auto [known, fresh] = eventEnds.try_emplace(name, end);
        if (fresh)
            note(name + " begun");
        else if (known->second != end)
            note(name + " ran out");
        return known->second == end;
    };
    const nlohmann::json& activity = Record(GameSetting::ActivityDataKey);
    if (board == "activity") {
        const bool same = sameEvent("activity", activity.value("ActivityTime", int64_t{0}));
        if (!same || activity.value("ActivityLevel", 0) >= TimedEvent::TopLevel) {
            activityDone = true;
            if (same)
                note("activity finished");
        }
    }
    const nlohmann::json& branch = Record(GameSetting::BranchDataKey);
    const int type = branch.value("curBranchType", 0);
    if (board == "branch" && type > 0) {
        const std::string name = fmt::format("branch {}", type);
        const bool same = sameEvent(name, branch.value("BranchTime", int64_t{0}));
        const int order = branch.value("BranchTaskId", 0);
        // An order id from 1 up to just below IdsPerBranch is taken as the sign that the branch is
        // finished. 0 stands for no order and proves nothing.
        if (!same || (order > 0 && order < BranchManager::IdsPerBranch)) {
            doneBranches.insert(type);
            if (same)
                note(name + " finished");
        }
    }
}

// Gathers everything that could be done on the board as a score and a command, then sends the best
// that isn't barred. True means that a command went out.
bool Bot::WorkTheBoard()
{
    const std::map<int, int> needs = Needs();
    // Counts every piece, also those under a cover or in a bubble, which can't be moved yet.
    std::map<int, int> onBoard;
    for (const Piece& piece : pieces)
        ++onBoard[piece.item];
    // Locked cells hold no piece and take none.
    const int locked = GameMain::Board().IsOpen() ? GameMain::Board().Grid().LockedNum() : 0;
    // With 10 cells locked and 45 pieces, 63 - 10 - 45 = 8 are free. Chests, generators, merges
    // and sales are all weighed by this.
    const int room = BoardCells - locked - static_cast<int>(pieces.size());

    // How useful a piece is: 2 if an order wants it as it is, 1 if it is on the way to one.
    const auto use = [&](int item) {
        if (needs.contains(item))
            return 2;
        const DRItem* row = ItemRow(item);
        if (!row)
            return 0;
        for (const auto& [need, count] : needs)
            if (const DRItem* wanted = ItemRow(need);
                wanted && wanted->Category == row->Category && wanted->Level > row->Level)
                return 1;
        return 0;
    };
    // Only chains of which an order still lacks pieces count, so a generator isn't preferred for
    // what already lies on the board.
    std::set<int> wantedChains;
    for (const auto& [need, count] : needs)
        if (const DRItem* wanted = ItemRow(need); wanted && onBoard[need] < count)
            wantedChains.insert(wanted->Category);

    // Each thing worth doing, with how much.
    std::vector<std::pair<int, std::string>> choices;
    const auto cell = [](const Piece& piece) { return fmt::format("{} {}", piece.row, piece.col); };
    for (const Piece& from : pieces) {
        if (!IsFree(from.cover) || from.bubble)
            continue;
        const ItemType type = TypeOf(from.item);
        if (type == ItemType::Reward)
            choices.emplace_back(90, "collect " + cell(from));
        else if (type == ItemType::Chest && room > 0)
            choices.emplace_back(30, "cell " + cell(from));
        else if (type == ItemType::ResBox && from.stock > 0 && room > 0 && HasEnergy()) {
            // Tapping a generator scores 20 if it can drop a wanted chain and 10 if not. Either is
            // below the merges that are worth doing, so the board is tidied before it is filled.
            int score = 10;
            for (const int chain : DroppedChains(from.item))
                if (wantedChains.contains(chain))
                    score = 20;
            choices.emplace_back(score, "cell " + cell(from));
        }

        const DRItem* row = ItemRow(from.item);
        if (!row || row->MergeId <= 0)
            continue;
        const int wanted = use(from.item);
        // Pieces that an order wants as they are must not be merged away unless there are more
        // than it needs: with 2 wanted, 2 on the board are left alone, while a third lets merging
        // through.
        if (wanted == 2 && onBoard[from.item] <= needs.at(from.item))
            continue;
        for (const Piece& to : pieces) {
            // The piece dragged must be free, but the one it lands on may be under a net.
            if (&to == &from || to.item != from.item || to.bubble
                || (!IsFree(to.cover) && to.cover != static_cast<int>(CheckerType::SpiderNet)))
                continue;
            // Freeing a netted piece is always worth it, and so is a better generator.
            int score = !IsFree(to.cover)  ? 60
                : use(row->MergeId) == 2   ? 80
                : wanted == 1              ? 50
                : type == ItemType::ResBox ? 40
                : room < RoomToKeep        ? 25
                                           : 0;
            // A score of 0 leaves the pair alone. A merge that serves no order gets 0 with 12
            // cells free, but 25 with 9, which puts it ahead of tapping generators.
            if (score > 0)
                choices.emplace_back(score, fmt::format("drag {} {}", cell(from), cell(to)));
        }
    }
    // The best generator of each family; the others only take room, once they can't merge into it.
    // Hampers are used up, not outgrown.
    const auto recharges = [](int item) {
        const DRResBox* box = ResManager::GetResBox(item);
        return box && box->ResBoxType != ResBoxType::NoTimeCold;
    };
    std::map<int, int> bestGenerator;
    for (const Piece& piece : pieces)
        if (const DRItem* row = ItemRow(piece.item); row && recharges(piece.item))
            bestGenerator[row->Category] = std::max(bestGenerator[row->Category], row->Level);
    // Below the best level, a generator is spare only when it is the last of its kind, since two
    // could still merge. At the best level, it is spare only if it can't grow and has a double.
    // With a best level of 5, a lone one of level 3 is spare, and a pair of them isn't.
    const auto spare = [&](const DRItem& row) {
        return row.Level < bestGenerator[row.Category] ? onBoard[row.Id] == 1 : row.MergeId <= 0 && onBoard[row.Id] > 1;
    };
    // A crowded board sells what no order wants: first what can't grow, then spare generators, then the lowest.
    // When nothing else can be done with energy to spare, that is the time to sell too.
    if ((room < RoomToSell || HasEnergy()) && Level() >= GameConstant::SellOpenLevel) {
        const Piece* junk = nullptr;
        int junkScore = 0;
        for (const Piece& piece : pieces) {
            const DRItem* row = ItemRow(piece.item);
            if (!IsFree(piece.cover) || piece.bubble || !row || use(piece.item) > 0)
                continue;
            const ItemType type = TypeOf(piece.item);
            // The three ranges keep the order of selling: 100 for a piece that can't grow, 75 less
            // its level for a spare generator, and 50 less its level for a lone piece. At level 3
            // these last two give 72 and 47. Two equal pieces that can merge stay at 0 and are
            // kept.
            int score = 0;
            if (type == ItemType::ResBox && recharges(piece.item))
                score = spare(*row) ? 75 - row->Level : 0;
            else if (type == ItemType::Normal)
                score = row->MergeId <= 0 ? 100 : onBoard[piece.item] == 1 ? 50 - row->Level : 0;
            if (score > junkScore) {
                junkScore = score;
                junk = &piece;
            }
        }
        // On a crowded board a sale scores 22, above tapping generators but below any merge.
        // Otherwise it scores 1, so it is tried only when everything else is barred or missing.
        if (junk)
            choices.emplace_back(room < RoomToSell ? 22 : 1, "sell " + cell(*junk));
    }
    if (room > 1)
        for (const std::string& button : buttons)
            if (button.starts_with("GameForm") && button.ends_with("RewardView"))
                choices.emplace_back(35, "click " + button);
    if (game.CanClick("GameForm/…/openChestBtn"))
        choices.emplace_back(95, "click GameForm/…/openChestBtn");

    // The sort is stable, so equal scores keep the order in which they were found. Barred commands
    // are passed over, which is how a lower score gets its turn.
    std::ranges::stable_sort(choices, std::greater{}, &std::pair<int, std::string>::first);
    for (const auto& [score, line] : choices) {
        if (line.starts_with("sell ")) {
            // The sale takes two taps here, and the confirmation is left to ClosePopups in a later
            // round. If the button is clicked, it becomes lastTry, so a sale without effect bars
            // the button and not the cell.
            if (Try("cell " + line.substr(5))) {
                // The piece is picked, and the panel below offers to sell it.
                TryClick("GameForm/…/sellItemBtn");
                return true;
            }
        } else if (line.starts_with("collect ")) {
            // The first tap on a reward picks it, and the second pays, unless it was picked already.
            const std::string tap = "cell " + line.substr(8);
            const size_t count = pieces.size();
            // The number of pieces tells whether the first tap already paid. If it is still the
            // same, the reward was only picked and needs the second. That one goes through Do, as
            // Try would note it as a new attempt.
            if (Try(tap)) {
                Look();
                if (pieces.size() == count)
                    Do(tap);
                return true;
            }
        } else if (Try(line))
            return true;
    }
    // Set only once, at the first moment with neither energy nor anything else to do on the board,
    // in minutes of play.
    if (!HasEnergy() && !firstEnergyWait)
        firstEnergyWait = playedSeconds / 60;
    return false;
}

} // namespace Lumbrook
