// The lines of a driver script.

#include "drive/Driver.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace Lumbrook {
namespace {

/// The words of a line after its first, taken in turn.
class Words {
public:
    explicit Words(std::string_view line) : words(SplitWords(line)) { }

    // A blank line passes for a comment, which Run answers with nothing.
    std::string_view Verb() const { return words.empty() ? "#" : words[0]; }

    template <class T>
    T Next()
    {
        // A missing word, one that isn't a number and one that isn't finite all end in the same
        // error. `next` moves only when there is a word to take, so it never passes the end.
        const auto number = next < words.size() ? ParseNumber<T>(words[next++]) : std::nullopt;
        if (!number || !std::isfinite(*number))
            throw Error("expected a number");
        return *number;
    }

    double Duration()
    {
        const auto seconds = Next<double>();
        if (seconds < 0)
            throw Error("time only runs forward");
        return seconds;
    }

    // Braces evaluate from left to right, so x is read before y. Arguments in parentheses would
    // have no such order.
    Vec2 Point() { return {Next<float>(), Next<float>()}; }

    BoardCell Cell() { return {Next<int>(), Next<int>()}; }

    /// All that is left, blanks and all.
    std::string_view Rest()
    {
        if (next == words.size())
            throw Error("expected a path");
        // The words are views into one line, so a view from the first unread word to the end of
        // the last keeps the blanks between them. The exchange marks them all as read, which lets
        // ExpectEnd pass.
        return {words[std::exchange(next, words.size())].begin(), words.back().end()};
    }

    void ExpectEnd() const
    {
        if (next < words.size())
            throw Error("didn't expect '{}'", words[next]);
    }

private:
    std::vector<std::string_view> words;
    size_t next = 1;
};

} // namespace

std::string Driver::Run(std::string_view line)
{
    Words words(line);
    const std::string_view verb = words.Verb();
    std::string answer;
    if (verb.starts_with('#'))
        return answer;

    if (verb == "wait")
        Wait(words.Duration());
    else if (verb == "away")
        Away(words.Duration());
    else if (verb == "clock")
        ShiftClock(words.Next<int>());
    else if (verb == "restart")
        Restart();
    else if (verb == "close")
        Close();
    else if (verb == "tap")
        Tap(words.Point());
    else if (verb == "swipe") {
        // Read in a statement of its own, because the order in which a call's arguments are
        // evaluated isn't fixed and the two points could swap. The finger and the first cell below
        // are read ahead for the same reason.
        const Vec2 from = words.Point();
        Swipe(from, words.Point());
    } else if (verb == "down" || verb == "move") {
        const int finger = words.Next<int>();
        verb == "down" ? Down(finger, words.Point()) : Move(finger, words.Point());
    } else if (verb == "up")
        Up(words.Next<int>());
    else if (verb == "cell")
        Cell(words.Cell());
    else if (verb == "drag") {
        const BoardCell from = words.Cell();
        Drag(from, words.Cell());
    } else if (verb == "click")
        Click(words.Rest());
    else if (verb == "shot")
        Shot(words.Rest());
    else if (verb == "state")
        answer = State();
    else
        throw Error("no such command");
    // Checked once for all verbs, after the command has run: "tap 10 20 30" taps and then throws
    // over "30".
    words.ExpectEnd();
    return answer;
}

} // namespace Lumbrook
