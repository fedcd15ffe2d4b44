// Plays at random, and checks what must be true whatever a player does.
#pragma once

#include "drive/Driver.h"

#include <deque>
#include <functional>

namespace Lumbrook {

class Monkey {
public:
    /// Starts from whatever the save folder holds. The options' seed drives both the game and the monkey.
    explicit Monkey(const Driver::Options& options);

    /// Throws an Error that says what broke.
    void Play(int actions);

    /// A driver script that repeats everything so far, from the same save and seed.
    const std::string& Script() const { return script; }

    /// Called after every line that breaks nothing.
    std::function<void(Driver&)> watch;

private:
    void Do(const std::string& line);
    void Act();
    void PlayOnBoard();
    void ClickAnything();
    void Finger();
    void Interrupt();

    /// Lifts every finger and closes form after form, until the player is back on a quiet map.
    void FindTheWayHome();
    void StepTowardsHome();

    std::string AnyPixel();
    std::string AnyCell();

    Driver game;
    Random random;
    glm::ivec2 window;
    std::string script;
    int loggedBefore;
};

} // namespace Lumbrook
