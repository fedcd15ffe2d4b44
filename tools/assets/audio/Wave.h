// Stereo sound in memory: played, synthesized, mixed and encoded.
#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Assets {

class Wave {
public:
    static constexpr int Rate = 44100;

    std::vector<Engine::Vec2> frames; ///< left and right; full scale is 1

    /// Plays the MIDI on the sound font, dry.
    static Wave FromMidi(std::string_view midi);

    /// The sound after a chain of sox effects. An empty wave starts from nothing, as `synth` wants.
    Wave Through(std::string_view effects) const;

    void Mix(const Wave& other, double atSeconds);
    void Normalize(float peakDecibels);

    /// Ends the sound at that time, and lets what still rings then carry on over the start.
    void FoldIntoLoop(double seconds);

    std::string ToWav() const;

    /// Its header tells a decoder how much of the encoder's delay and padding to drop, so that the length is exact.
    std::string ToLoopingMp3() const;
};

} // namespace Assets
