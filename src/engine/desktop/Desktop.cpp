#include "engine/desktop/Desktop.h"

#include "engine/desktop/Sdl.h"

#include <algorithm>
#include <map>

namespace Engine::Desktop {
namespace {

/// The rate of the music. At any other, the resampled tunes come out a little short and their loops stumble.
constexpr int SampleRate = 44100;
constexpr int BufferFrames = 1024;

class Mixer final : public AudioDevice {
public:
    Mixer() { Mix_AllocateChannels(VoiceCount); }
    ~Mixer() override
    {
        Mix_HaltChannel(-1);
        chunks.clear();
        Mix_CloseAudio();
    }

    void Play(int voice, const std::string& file, bool loop) override
    {
        const auto [entry, isNew] = chunks.try_emplace(file);
        if (isNew)
            entry->second.reset(Mix_LoadWAV(file.c_str()));
        if (entry->second)
            Mix_PlayChannel(voice, entry->second.get(), loop ? -1 : 0);
        else if (isNew)
            Log("could not load {}: {}", file, Mix_GetError());
    }

    void Mix(int voice, float volume, float pan) override
    {
        const auto level = [](float share) { return static_cast<Uint8>(std::min(share, 1.f) * 255); };
        Mix_Volume(voice, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
        Mix_SetPanning(voice, level(1 - pan), level(1 + pan));
    }

    void Stop(int voice) override { Mix_HaltChannel(voice); }
    bool IsPlaying(int voice) const override { return Mix_Playing(voice) != 0; }

private:
    std::map<std::string, Sdl::Owned<Mix_Chunk>> chunks;
};

/// Takes a string that SDL allocated.
std::filesystem::path TakePath(char* text, std::string_view what)
{
    const std::unique_ptr<char, void (*)(void*)> owned(text, &SDL_free);
    if (!owned)
        throw Error("could not find {}: {}", what, SDL_GetError());
    return text;
}

} // namespace

std::unique_ptr<AudioDevice> OpenAudio()
{
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 2, BufferFrames, nullptr, 0) == 0)
        return std::make_unique<Mixer>();
    Log("playing without sound: {}", Mix_GetError());
    return std::make_unique<AudioDevice>();
}

Language SystemLanguage()
{
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(SDL_GetPreferredLocales(), &SDL_free);
    if (!locale || !locale->language || std::string_view(locale->language) != "zh")
        return Language::English;
    const std::string_view country = locale->country ? locale->country : "";
    const bool traditional = country == "TW" || country == "HK" || country == "MO";
    return traditional ? Language::English : Language::ChineseSimplified;
}

std::filesystem::path ExecutableFolder()
{
    return TakePath(SDL_GetBasePath(), "the game's folder");
}

std::filesystem::path DataFolder(const char* program)
{
    return TakePath(SDL_GetPrefPath("", program), "a folder for the saves");
}

} // namespace Engine::Desktop
