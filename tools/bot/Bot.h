// Plays the real game as a patient player who never pays: a few sittings a day, with nothing but fingers.
#pragma once

#include "drive/Driver.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <set>

namespace Lumbrook {

/// When something was first reached.
struct Milestone {
    std::string what;
    int day;        ///< from 1
    double minutes; ///< of play, sittings only
};

class Bot {
public:
    static constexpr int SittingsPerDay = 4;

    struct Plan {
        double sittingMinutes = 15;
        int mostDays = 45;
        /// A finger is no faster than this, in seconds between two actions.
        double actionSeconds = 1.5;
        /// Each action is written to standard error.
        bool trace = false;
        /// Where to keep a picture and a list of the board at the end of each sitting of a stall, if anywhere.
        std::filesystem::path stallShots;
    };

    /// Longer than this without a story task is a stall.
    static constexpr int StallDays = 3;

    /// Starts from whatever the save folder holds. The seed drives the game.
    Bot(const Driver::Options& options, const Plan& plan);

    /// Plays sitting after sitting until the last story task is done, and calls `afterSitting` after each.
    /// False if the days ran out first.
    bool PlayToTheEnd(const std::function<void(const Bot&)>& afterSitting = {});

    /// The sittings begin at 8, 12, 17 and 21 o'clock, and the game's clock should start at 8 on day 1.
    int Day() const { return sitting / SittingsPerDay + 1; }
    int Level() const;
    int StoryDone() const;
    bool Finished() const;
    /// The most days that passed between two story tasks, or since the last one.
    double LongestStall() const;
    /// Minutes of play before there was first nothing to do for want of energy, if there was such a time.
    std::optional<double> FirstEnergyWait() const { return firstEnergyWait; }

    const std::vector<Milestone>& Milestones() const { return milestones; }
    /// One row for each level, area and event, with the day and the minutes of play.
    std::string Table() const;

private:
    struct Piece {
        int row, col, item, cover;
        bool bubble;
        int stock;
    };

    void Sit();
    /// One action. False if there is nothing worth doing.
    bool Act();
    void Look();
    /// What the last look showed, less what time alone changes.
    std::string Fingerprint() const;
    void Do(const std::string& line);
    /// Does it, unless it was tried to no effect a moment ago.
    bool Try(const std::string& line);
    bool TryClick(const std::string& path);

    bool ClosePopups();
    bool OnMap();
    bool OnBoard();
    bool EnterEvent();
    bool WorkTheBoard();
    void NoteEvents();
    /// The game's time at its last check for a new day, which is at most a sitting ago, in seconds.
    int64_t Now() const;

    /// What the open board's orders ask for, item by item.
    std::map<int, int> Needs() const;
    bool HasEnergy() const;
    bool StoryTaskReady() const;
    /// A saved record as the last look showed it, or an empty object.
    const nlohmann::json& Record(const char* key) const;
    void Note();
    /// A picture of the window and the board's items, row by row, named after the day and the sitting.
    void ShootStall();

    Driver game;
    Plan plan;
    int sitting = 0;
    double playedSeconds = 0;
    double sittingSeconds = 0;
    std::optional<double> firstEnergyWait;
    int lastLevel = 0;
    int lastArea = 0;
    int lastStoryDone = 0;
    int lastStorySitting = 0; ///< the sitting in which the latest story task was done
    int longestStall = 0;     ///< in sittings
    std::vector<Milestone> milestones;

    // What the last look showed.
    nlohmann::json state;
    std::vector<std::string> buttons;
    std::vector<std::string> forms;
    std::vector<Piece> pieces;
    std::string board;             ///< "main", "activity", "branch" or empty on the map
    std::string entering = "main"; ///< the board that opens next
    std::set<std::string> rested;  ///< the event boards left for the rest of the sitting
    /// When each event that was begun ends, by its name.
    std::map<std::string, int64_t> eventEnds;
    bool activityDone = false;
    std::set<int> doneBranches; ///< finished or run out
    int idle = 0;
    /// What changed nothing, with the second of the sitting until which it isn't tried again.
    std::map<std::string, double> futile;
    std::string lastTry;
};

} // namespace Lumbrook
