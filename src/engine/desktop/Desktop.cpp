#include "engine/desktop/Desktop.h"

#include "engine/desktop/Sdl.h"

#include <algorithm>
#include <future>
#include <map>

namespace Engine::Desktop {
namespace {

/// The rate of the music. At any other, the resampled tunes come out a little short and their loops stumble.
constexpr int SampleRate = 44100;
constexpr int BufferFrames = 1024;

/// A file decoded on a thread of its own: a tune takes a tenth of a second, which would hold up the frame that asks
/// for it.
class Sound {
public:
    explicit Sound(const SoundFile& sound) : decoding(std::async(std::launch::async, Decode, sound)) { }

    /// Null until it is decoded, and if it can't be.
    Mix_Chunk* Chunk()
    {
        if (decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            chunk = decoding.get();
        return chunk.get();
    }
    bool Decoding() const { return decoding.valid(); }

private:
    static Sdl::Owned<Mix_Chunk> Decode(const SoundFile& sound)
    {
        const std::string& bytes = *sound.bytes;
        Sdl::Owned<Mix_Chunk> chunk(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
        if (!chunk)
            Log("could not load {}: {}", sound.file, Mix_GetError());
        SDL_TLSCleanup(); // what SDL keeps for this thread, such as its error, which it would otherwise leave behind
        return chunk;
    }

    std::future<Sdl::Owned<Mix_Chunk>> decoding;
    Sdl::Owned<Mix_Chunk> chunk;
};

/// A voice whose sound is still being decoded starts at the first call after that, and counts as playing till then.
class Mixer final : public AudioDevice {
public:
    Mixer() { Mix_AllocateChannels(VoiceCount); }
    ~Mixer() override
    {
        Mix_HaltChannel(-1);
        sounds.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO); // which opening the device started
    }

    void Play(int voice, const SoundFile& sound, bool loop) override
    {
        Mix_HaltChannel(voice);
        waiting[voice] = {&sounds.try_emplace(sound.file, sound).first->second, loop};
        StartDecoded();
    }

    void Mix(int voice, float volume, float pan) override
    {
        StartDecoded();
        const auto level = [](float share) { return static_cast<Uint8>(std::min(share, 1.f) * 255); };
        Mix_Volume(voice, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
        Mix_SetPanning(voice, level(1 - pan), level(1 + pan));
    }

    void Stop(int voice) override
    {
        waiting.erase(voice);
        Mix_HaltChannel(voice);
    }

    bool IsPlaying(int voice) const override
    {
        StartDecoded();
        return waiting.contains(voice) || Mix_Playing(voice) != 0;
    }

private:
    struct Start {
        Sound* sound;
        bool loop;
    };

    void StartDecoded() const
    {
        std::erase_if(waiting, [](const auto& entry) {
            const auto& [voice, start] = entry;
            if (Mix_Chunk* chunk = start.sound->Chunk())
                Mix_PlayChannel(voice, chunk, start.loop ? -1 : 0);
            return !start.sound->Decoding();
        });
    }

    std::map<std::string, Sound> sounds;
    mutable std::map<int, Start> waiting;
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
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
