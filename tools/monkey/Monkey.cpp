/*
 * Plays the game by sending it random driver lines, and stops with an exception when something
 * breaks. Play picks one weighted action after another through Act, and at intervals has
 * FindTheWayHome bring the game back to the map. Input of every kind ends in Do, which records the
 * line, runs it and then checks the log and the invariants. Nothing here may send input to the
 * game past Do, or the recorded script would no longer repeat the run.
 */
#include "monkey/Monkey.h"

#include "board/BoardManager.h"
#include "drive/Buttons.h"
#include "drive/Guide.h"
#include "engine/core/Error.h"
#include "framework/Game.h"
#include "framework/GameMain.h"
#include "framework/ui/TaskComponent.h"
#include "meta/guide/GuideManager.h"
#include "monkey/Invariants.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace Lumbrook {
namespace {

// With 10000 actions there are 16 walks on the way, the last of them after action 9600, and one
// more at the end.
constexpr int ActionsBetweenWalksHome = 600;
// Each step is followed by a wait of 0.4, so the monkey gives up after a total of 120 on the
// game's clock.
constexpr int MostStepsHome = 300;
constexpr int Fingers = 2;

bool Started()
{
    return GameMain::HasBoard();
}

bool OnBoard()
{
    return Driver::ProcedureName() == "ProcedureGame";
}

/// The open forms other than the HUDs and the guide's overlay, from the bottom up.
std::vector<std::string> Popups()
{
    auto forms = Driver::Forms();
    std::erase_if(
        forms, [](const auto& form) { return form == "MainForm" || form == "GameForm" || form == "NoviceGuideForm"; });
    return forms;
}

} // namespace

// The seed's complement gives the monkey a different seed from the game's. `loggedBefore` is
// declared after `game` and so is set after it, which means that lines logged while the game
// starts don't count as complaints.
Monkey::Monkey(const Driver::Options& options)
    : game(options), random(~options.seed), window(options.size), loggedBefore(loggedLines)
{
}

void Monkey::Play(int actions)
{
    for (int action = 1; action <= actions; ++action) {
        Act();
        if (action % ActionsBetweenWalksHome == 0 || action == actions)
            FindTheWayHome();
    }
}

// The line is recorded before it runs, so when something throws, the script ends with the line
// that caused it. `watch` comes last and sees only states that have passed.
void Monkey::Do(const std::string& line)
{
    script += line + '\n';
    game.Run(line);
    if (loggedLines != loggedBefore)
        throw Error("the game logged a complaint");
    if (Started()) {
        CheckBalances();
        CheckPieces();
    }
    if (watch)
        watch(game);
}

void Monkey::Act()
{
    enum Kind { Tap, Swipe, Step, Button, Board, Pause, Interruption };
    // The weights are in the order of `Kind` and must stay so. On a board without popups they add
    // up to 1644, and Board gets 900 of them, about 55%. Elsewhere its weight is 0, which keeps
    // PlayOnBoard away from a board that may not be there.
    switch (random.Weighted(std::array{150, 30, 330, 200, OnBoard() && Popups().empty() ? 900 : 0, 30, 4})) {
    case Tap: return Do("tap " + AnyPixel());
    case Swipe: return Do(fmt::format("swipe {} {}", AnyPixel(), AnyPixel()));
    case Step: return Finger();
    case Button: return ClickAnything();
    case Board: return PlayOnBoard();
    case Pause: return Do(fmt::format("wait {:.2f}", random.Range(0.f, 1.2f)));
    default: return Interrupt();
    }
}

// Blind input seldom merges anything, so some of it is aimed.
void Monkey::PlayOnBoard()
{
    const auto tiles = GameMain::Board().Grid().Tiles();
    const BoardTile& from = random.Pick(tiles);
    // Compares addresses, so a tile is never its own twin. An empty `from` matches nothing and
    // leaves `twin` at the end.
    const auto twin = std::ranges::find_if(tiles, [&](const BoardTile& other) {
        return &other != &from && from.TileData && other.TileData
            && other.TileData->ItemId() == from.TileData->ItemId();
    });
    // The upper end of `Range` is excluded for ints, so a pair is dragged together one time in
    // three.
    if (twin != tiles.end() && random.Range(0, 3) == 0)
        Do(fmt::format("drag {} {} {} {}", from.Row, from.Col, twin->Row, twin->Col));
    else if (random.Range(0, 20) == 0)
        Do(fmt::format("drag {} {}", AnyCell(), AnyCell()));
    else
        Do(fmt::format("cell {} {}", from.Row, from.Col));
}

void Monkey::ClickAnything()
{
    const auto buttons = ActiveButtons();
    // Those of the top form come last, and are the ones that a finger can reach.
    const auto count = static_cast<int>(buttons.size());
    // The lower bound rises with each attempt: for 8 buttons it is 0, 2, 4 and then 6, which moves
    // the choice towards the top form. It stays below `count`, so the range is never empty.
    for (int attempt = 0; attempt < 4 && count > 0; ++attempt) {
        const Button& button = *buttons[random.Range(count * attempt / 4, count)].button;
        if (PointOn(button)) {
            const Vec2 pixel = Driver::PixelOf(button);
            return Do(fmt::format("tap {} {}", pixel.x, pixel.y));
        }
    }
    Do("tap " + AnyPixel());
}

void Monkey::Finger()
{
    const int finger = random.Range(0, Fingers);
    // Half of the draws lift the finger, a quarter put it down and a quarter move it. A finger may
    // be told to lift or move when it isn't down.
    switch (random.Range(0, 4)) {
    case 0: return Do(fmt::format("down {} {}", finger, AnyPixel()));
    case 1: return Do(fmt::format("move {} {}", finger, AnyPixel()));
    default: return Do(fmt::format("up {}", finger));
    }
}

void Monkey::Interrupt()
{
    constexpr std::array Spans{1, 45, 1000, 8000, 90000, 300000};
    const int span = random.Pick(Spans);
    // Half of the interruptions are `away`; `restart`, a positive `clock` and a negative one share
    // the rest equally.
    switch (random.Range(0, 6)) {
    case 0: return Do("restart");
    case 1: return Do(fmt::format("clock {}", span));
    case 2: return Do(fmt::format("clock {}", -span));
    default: return Do(fmt::format("away {}", span));
    }
}

void Monkey::FindTheWayHome()
{
    // Lifts both fingers without asking which are down. CheckPiecesAtRest needs that, since a
    // piece still held may be off its cell.
    for (int finger = 0; finger < Fingers; ++finger)
        Do(fmt::format("up {}", finger));
    Do("wait 1");
    CheckPiecesAtRest();

    for (int step = 0; step < MostStepsHome; ++step) {
        if (Driver::ProcedureName() == "ProcedureMain" && Popups().empty() && Game::Task().Idle()
            && game.CanClick("MainForm/…/StartBtn"))
            return;
        StepTowardsHome();
        Do("wait 0.4");
    }
    throw Error("no way back to a quiet map from {} with {}", Driver::ProcedureName(), Driver::Forms());
}

void Monkey::StepTowardsHome()
{
    if (!Started())
        return;
    const auto popups = Popups();
    // Goes from the top form down and sends one click at most, as the open forms may have changed
    // after it.
    for (auto form = popups.rbegin(); form != popups.rend(); ++form)
        if (const std::string close = *form + "/…/CloseBtn"; game.CanClick(close))
            return Do("click " + close);
    // Comes after the close buttons, so a popup that can be closed goes before the guide is
    // followed.
    if (const auto line = WhatTheHandAsks(game); line && GameMain::GuideManager().IsGuide())
        return Do(*line);
    if (popups.empty() && game.CanClick("GameForm/…/BackBtn"))
        return Do("click GameForm/…/BackBtn");
    // No popup could be closed, so some other button may lead on. With no popup and no way back,
    // nothing is sent and the caller just waits.
    if (!popups.empty())
        ClickAnything();
}

std::string Monkey::AnyPixel()
{
    // Drawn in a statement of its own because C++ doesn't fix the order in which arguments are
    // evaluated. Two draws in one call could swap x and y between compilers.
    const int x = random.Range(0, window.x);
    return fmt::format("{} {}", x, random.Range(0, window.y));
}

std::string Monkey::AnyCell()
{
    const BoardTile& tile = random.Pick(GameMain::Board().Grid().Tiles());
    return fmt::format("{} {}", tile.Row, tile.Col);
}

} // namespace Lumbrook
