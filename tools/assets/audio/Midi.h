// Turning an ABC score into MIDI, and measuring it.
#pragma once

#include <string>
#include <string_view>

namespace Assets {

/// Throws an Error that starts with the score's line, as in "12: ...", for anything doubtful such as a short bar.
std::string MidiFromAbc(std::string_view score);

/// The time from the first beat to the end of the last, for a piece that keeps one tempo.
double MidiSeconds(std::string_view midi);

} // namespace Assets
