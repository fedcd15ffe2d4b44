/*
 * Makes and encodes stereo sound by passing scratch files to fluidsynth, sox and lame, while
 * mixing, scaling and folding happen in memory. Raw files are the bytes of `frames` themselves, so
 * the tools' sample format must match the layout of Vec2. Samples may pass full scale while in
 * memory, but clipping reported by sox is an error.
 */
#include "assets/audio/Wave.h"

#include "assets/Disk.h"
#include "assets/audio/Command.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace Assets {
namespace {

size_t FramesIn(double seconds)
{
    return static_cast<size_t>(std::lround(seconds * Wave::Rate));
}

// Trailing bytes that don't fill a whole frame are dropped.
Wave ReadRaw(const Path& file)
{
    const std::string bytes = Engine::ReadFile(file);
    Wave wave{std::vector<Engine::Vec2>(bytes.size() / sizeof(Engine::Vec2))};
    bytes.copy(reinterpret_cast<char*>(wave.frames.data()), wave.frames.size() * sizeof(Engine::Vec2));
    return wave;
}

/// Runs sox with the wave as its input. `rest` names the output; the effects follow it.
void Sox(const Wave& wave, const std::vector<std::string>& rest, std::string_view effects = {})
{
    const ScratchFolder scratch;
    const Path input = scratch / "in.f32";
    WriteAtomically(input,
                    {reinterpret_cast<const char*>(wave.frames.data()), wave.frames.size() * sizeof(Engine::Vec2)});

    // The same noise every time, and no dither.
    std::vector<std::string> arguments{
        "sox", "-R", "-D", "-r", std::to_string(Wave::Rate), "-c", "2", wave.frames.empty() ? "-n" : input};
    arguments.insert(arguments.end(), rest.begin(), rest.end());
    for (const auto word : Engine::SplitWords(effects))
        arguments.emplace_back(word);
    // Clipping brings only a warning from sox, not a failing exit, so its output has to be
    // searched.
    if (const std::string printed = RunCommand(arguments); printed.find("clipped") != std::string::npos)
        throw Engine::Error("{}", printed);
}

/// Adds to the frames that the LAME header tells a decoder to drop at each end.
void SkipMoreAtBothEnds(std::string& mp3, unsigned frames)
{
    constexpr size_t SkipsOffset = 21;    // two counts of 12 bits
    constexpr size_t ChecksumOffset = 34; // the CRC-16 of all before it
    const size_t header = mp3.find("LAME");
    if (header == std::string::npos)
        throw Engine::Error("the mp3 has no LAME header");

    // Both 12-bit counts are raised in one 24-bit addition, from the lowest byte up. With 1152 to
    // add, counts of 576 and 1000 are 0x2403E8, and adding 0x480480 gives 0x6C0868, or 1728 and
    // 2152. A second count that passed 4095 would spill into the first.
    unsigned carry = frames << 12 | frames;
    for (int i = 2; i >= 0; --i, carry >>= 8) {
        char& byte = mp3.at(header + SkipsOffset + i);
        carry += static_cast<uint8_t>(byte);
        byte = static_cast<char>(carry);
    }

    // The stored checksum covers the bytes just changed, so it is worked out again from the start
    // of the file, and only after they are final.
    unsigned checksum = 0;
    for (const unsigned char byte : mp3.substr(0, header + ChecksumOffset)) {
        checksum ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            checksum = checksum >> 1 ^ (checksum & 1 ? 0xA001 : 0);
    }
    mp3.at(header + ChecksumOffset) = static_cast<char>(checksum >> 8);
    mp3.at(header + ChecksumOffset + 1) = static_cast<char>(checksum);
}

} // namespace

Wave Wave::FromMidi(std::string_view midi)
{
    const ScratchFolder scratch;
    WriteAtomically(scratch / "in.mid", midi);
    RunCommand({"fluidsynth", "--no-midi-in", "--no-shell", "--load-config=/dev/null", "--reverb=0", "--chorus=0",
                fmt::format("--sample-rate={}", Rate), "--audio-file-type=raw", "--audio-file-format=float",
                "--fast-render", scratch / "out.f32", SOUND_FONT, scratch / "in.mid"});
    return ReadRaw(scratch / "out.f32");
}

Wave Wave::Through(std::string_view effects) const
{
    const ScratchFolder scratch;
    Sox(*this, {scratch / "out.f32"}, effects);
    return ReadRaw(scratch / "out.f32");
}

// The wave grows if the other sound ends later and never gets shorter. The time must not be
// negative, since it becomes an unsigned frame index.
void Wave::Mix(const Wave& other, double atSeconds)
{
    const size_t start = FramesIn(atSeconds);
    frames.resize(std::max(frames.size(), start + other.frames.size()));
    for (size_t i = 0; i < other.frames.size(); ++i)
        frames[start + i] += other.frames[i];
}

void Wave::Normalize(float peakDecibels)
{
    float peak = 0;
    for (const auto frame : frames)
        peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
    if (peak == 0)
        throw Engine::Error("the sound is silent");
    // Decibels count from full scale: a target of -6 is about 0.5, so a peak of 0.25 gives a gain
    // of about 2.
    const float gain = std::pow(10.0f, peakDecibels / 20) / peak;
    for (auto& frame : frames)
        frame *= gain;
}

void Wave::FoldIntoLoop(double seconds)
{
    // At least one frame, because the length is a divisor below.
    const size_t length = std::max<size_t>(FramesIn(seconds), 1);
    // A tail longer than the loop wraps more than once: with a length of 4, frames 4 and 8 both
    // land on frame 0.
    for (size_t i = length; i < frames.size(); ++i)
        frames[i % length] += frames[i];
    // This also pads a sound that is shorter than the loop with silence.
    frames.resize(length);
}

std::string Wave::ToWav() const
{
    const ScratchFolder scratch;
    Sox(*this, {"-b", "16", scratch / "out.wav"});
    return Engine::ReadFile(scratch / "out.wav");
}

std::string Wave::ToLoopingMp3() const
{
    // An encoder rings where sound meets silence, so it is shown what really lies beyond each end.
    constexpr unsigned Overlap = 1152;
    Wave extended;
    // The index means i - Overlap, wrapped around the loop, but written so that it never goes
    // below zero. With 1000 frames, i = 0 reads frame 848 and i = 1152 reads frame 0. The wave
    // must hold at least one frame.
    for (size_t i = 0; i < frames.size() + 2 * Overlap; ++i)
        extended.frames.push_back(frames[(i + (frames.size() - 1) * Overlap) % frames.size()]);

    const ScratchFolder scratch;
    WriteAtomically(scratch / "in.wav", extended.ToWav());
    RunCommand({"lame", "--quiet", "--noreplaygain", "-V2", scratch / "in.wav", scratch / "out.mp3"});
    std::string mp3 = Engine::ReadFile(scratch / "out.mp3");
    // Has the decoder drop the borrowed frames again, which brings the length back to that of
    // `frames`.
    SkipMoreAtBothEnds(mp3, Overlap);
    return mp3;
}

} // namespace Assets
