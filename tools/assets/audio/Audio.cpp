/*
 * Adds jobs that render ABC scores to looping MP3 music and XML descriptions to WAV sound effects.
 * Both bring their material to a working peak with headroom, run it through a chain of effects and
 * then set the final peak. An effect is a mix of layers, each either notes or a synthesizer chain.
 * Jobs own copies of their sources, so they don't depend on what was read here.
 */
#include "assets/audio/Audio.h"

#include "assets/audio/Midi.h"
#include "assets/audio/Wave.h"
#include "engine/core/Files.h"

namespace Assets {
namespace {

using Engine::Markup;

/// Leaves room for what reverb and filters add.
constexpr float WorkingPeak = -12;
constexpr float MusicPeak = -2.5f;

/// A warm room, with time for it to die away.
constexpr auto MusicRoom = "pad 0 4 highpass 40 treble -3 6000 reverb 62 55 90 90 18 -2";

// The order matters. The room adds four seconds for its tail, and folding with the length of the
// tune itself brings that tail into the loop. The peak is set last because both steps change it.
std::string RenderTune(const std::string& score)
{
    const std::string midi = MidiFromAbc(score);
    Wave wave = Wave::FromMidi(midi);
    wave.Normalize(WorkingPeak);
    wave = wave.Through(MusicRoom);
    wave.FoldIntoLoop(MidiSeconds(midi));
    wave.Normalize(MusicPeak);
    return wave.ToLoopingMp3();
}

/// A <notes> or a <synth>.
Wave RenderLayer(const Markup& layer)
{
    // Starts from an empty wave, so the layer's text has to create the sound as well as shape it.
    if (layer.tag == "synth")
        return Wave{}.Through(layer.text);
    if (layer.tag != "notes")
        throw Engine::Error("a layer is <notes> or <synth>, not <{}>", layer.tag);
    // A step is the length of a quarter note in seconds, and the unit note is a quarter too, so a
    // plain letter lasts one step. A step of 0.25 gives 60 / 0.25 = 240; other results round to a
    // whole number.
    const long stepsPerMinute = std::lround(60 / layer.Number("step"));
    return Wave::FromMidi(MidiFromAbc(fmt::format("X:1\nM:none\nL:1/4\nQ:1/4={}\nK:C\n%%MIDI program {}\n"
                                                  "%%MIDI nobeataccents\n%%MIDI chordattack 0\n{}\n",
                                                  stepsPerMinute, layer.Int("instrument"), layer.text)));
}

std::string RenderEffect(const Markup& effect)
{
    Wave mix;
    for (const Markup& layer : effect.children) {
        Wave wave = RenderLayer(layer);
        // The gain is relative to the working peak: -6 puts the layer's peak at -18.
        wave.Normalize(WorkingPeak + layer.Number("gain", 0));
        // A negative start is taken as 0.
        mix.Mix(wave, std::max(0.0f, layer.Number("at", 0)));
        // Has to follow the last read of the layer's attributes.
        layer.ExpectAllRead();
    }
    mix.Normalize(WorkingPeak);
    const float length = effect.Number("length");
    // Padding by the full length ensures that even a short mix fills it once the fade cuts it
    // there. For a length of 0.4, the second half, 0.2, fades out.
    mix = mix.Through(fmt::format("pad 0 {0} highpass 60 lowpass 9000 reverb {1} 50 60 60 0 -6 fade h 0.002 {0} {2}",
                                  length, effect.Number("reverb", 10), length / 2));
    mix.Normalize(effect.Number("peak"));
    effect.ExpectAllRead();
    return mix.ToWav();
}

// Spells an element and all below it as text for a recipe, so any edit to a tag, attribute or text
// changes it. A synth with at set to 1 and the text x gives synth at=1(x). The position in the
// file is left out.
std::string Spell(const Markup& element)
{
    std::string text = element.tag;
    for (const auto& attribute : element.attributes)
        text += fmt::format(" {}={}", attribute.name, attribute.value);
    for (const Markup& child : element.children)
        text += Spell(child);
    return text + '(' + element.text + ')';
}

/// A job whose errors start with `blame`.
template <class Source>
Job Rendering(std::string_view recipe, std::string (*render)(const Source&), Source source, std::string blame)
{
    return {recipe, [render, source = std::move(source), blame = std::move(blame)](auto) {
                try {
                    return render(source);
                } catch (const Engine::Error& error) {
                    throw Engine::Error("{}{}", blame, error.what());
                }
            }};
}

void AddEffects(const Path& file, std::string_view outputFolder, Pipeline& pipeline)
{
    // A missing file simply means no effects.
    if (!exists(file))
        return;
    for (const Markup& effect : ReadMarkup(file).children) {
        const std::string output = fmt::format("{}/{}.wav", outputFolder, effect.Text("name"));
        // The effect is copied into the job, since the markup read here is gone when the function
        // returns.
        pipeline.Add(output, effect.where, Rendering(Spell(effect), RenderEffect, effect, effect.where + ": "));
    }
}

} // namespace

void AddAudio(const Path& folder, Pipeline& pipeline, Problems& problems)
{
    for (const Path& file : FindFiles(folder / "music", ".abc")) {
        const std::string score = Engine::ReadFile(file);
        pipeline.Add(fmt::format("Music/{}.mp3", file.stem().string()), file,
                     Rendering(score, RenderTune, score, file.string() + ':'));
    }
    problems.Attempt([&] { AddEffects(folder / "board.xml", "Sounds", pipeline); });
    problems.Attempt([&] { AddEffects(folder / "interface.xml", "UI/UISounds", pipeline); });
}

} // namespace Assets
