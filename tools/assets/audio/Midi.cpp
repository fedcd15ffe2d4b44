/*
 * Turns a score into MIDI bytes by running abc2midi on scratch files, and finds a MIDI's length by
 * walking the events of its tracks. The walk uses a cursor over a view that owns nothing, so the
 * bytes must outlive it.
 */
#include "assets/audio/Midi.h"

#include "assets/Disk.h"
#include "assets/audio/Command.h"
#include "engine/core/Files.h"

#include <algorithm>
#include <cmath>

namespace Assets {
namespace {

class MidiReader {
public:
    explicit MidiReader(std::string_view bytes) : rest(bytes) { }

    bool AtEnd() const { return rest.empty(); }

    // The other readers all advance through here, so this one bounds check covers them. The part
    // taken is a reader of its own, which keeps a track from running into the next chunk.
    MidiReader Take(size_t count)
    {
        if (count > rest.size())
            throw Engine::Error("the MIDI is cut short");
        const MidiReader taken(rest.substr(0, count));
        rest.remove_prefix(count);
        return taken;
    }

    unsigned Fixed(size_t bytes)
    {
        unsigned value = 0;
        for (const unsigned char byte : Take(bytes).rest)
            value = value << 8 | byte;
        return value;
    }

    // Each byte holds seven bits, and a set high bit says that more follow: 0x83 0x60 gives 3 *
    // 128 + 96 = 480.
    unsigned Variable()
    {
        unsigned value = 0;
        for (unsigned byte = 0x80; byte >= 0x80; value = value << 7 | (byte & 0x7F))
            byte = Fixed(1);
        return value;
    }

    /// The body of the header or of a track.
    MidiReader Chunk()
    {
        // Skips the chunk's four-letter name; the next four bytes are its length.
        Take(4);
        return Take(Fixed(4));
    }

private:
    std::string_view rest;
};

} // namespace

std::string MidiFromAbc(std::string_view score)
{
    const ScratchFolder scratch;
    WriteAtomically(scratch / "score.abc", score);
    const std::string printed = RunCommand({"abc2midi", scratch / "score.abc", "-o", scratch / "score.mid"});

    // abc2midi carries on after a mistake, and only says "Error in line-char 12-30 : what".
    constexpr std::string_view Marker = " in line-char ";
    // The range and the text are cut apart and rejoined, so "12-30 : what" is thrown as "12:
    // what".
    if (const size_t at = printed.find(Marker); at != std::string::npos) {
        const std::string complaint = printed.substr(at + Marker.size(), printed.find('\n', at) - at - Marker.size());
        throw Engine::Error("{}{}", complaint.substr(0, complaint.find('-')), complaint.substr(complaint.find(':')));
    }
    if (!exists(scratch / "score.mid"))
        throw Engine::Error("1: there is no tune");
    return Engine::ReadFile(scratch / "score.mid");
}

// The longest track sets the length, and the last tempo event read counts for the whole piece.
double MidiSeconds(std::string_view midi)
{
    constexpr unsigned Meta = 0xFF, SetTempo = 0x51, ProgramChange = 0xC, ChannelPressure = 0xD;

    MidiReader file(midi);
    MidiReader header = file.Chunk();
    header.Take(4);
    const double ticksPerQuarter = header.Fixed(2);

    unsigned microsecondsPerQuarter = 0;
    unsigned lastTick = 0;
    while (!file.AtEnd()) {
        unsigned tick = 0;
        for (MidiReader track = file.Chunk(); !track.AtEnd();) {
            tick += track.Variable();
            if (const unsigned status = track.Fixed(1); status != Meta) {
                // These two messages carry one data byte and the other channel messages two. The
                // walk counts on each event having its own status byte.
                track.Take(status >> 4 == ProgramChange || status >> 4 == ChannelPressure ? 1 : 2);
                continue;
            }
            const unsigned kind = track.Fixed(1);
            MidiReader data = track.Take(track.Variable());
            if (kind == SetTempo)
                microsecondsPerQuarter = data.Fixed(3);
        }
        lastTick = std::max(lastTick, tick);
    }
    // Tracks end a few ticks after their last note or rest.
    const double quarters = std::round(2 * lastTick / ticksPerQuarter) / 2;
    // At 480 ticks per quarter, a last tick of 1925 rounds to 4 quarters, which at 500000
    // microseconds each make 2 seconds. Without a tempo event the result is 0.
    return quarters * microsecondsPerQuarter / 1e6;
}

} // namespace Assets
