#include "engine/desktop/Desktop.h"

#include "engine/desktop/Sdl.h"

#include <mpg123.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <future>
#include <map>
#include <vector>

namespace Engine::Desktop {
namespace {

/// The rate of the music. At any other, the resampled tunes come out a little short and their loops stumble.
constexpr int SampleRate = 44100;
constexpr int BufferFrames = 1024;

/// The bytes of a file in memory, read as mpg123 reads a file, so that it can look ahead for the gapless loop's length.
struct InMemory {
    std::string_view bytes;
    size_t at = 0;

    static ssize_t Read(void* self, void* into, size_t count)
    {
        auto& file = *static_cast<InMemory*>(self);
        count = std::min(count, file.bytes.size() - file.at);
        std::memcpy(into, file.bytes.data() + file.at, count);
        file.at += count;
        return static_cast<ssize_t>(count);
    }

    static off_t Seek(void* self, off_t offset, int whence)
    {
        auto& file = *static_cast<InMemory*>(self);
        const off_t from = whence == SEEK_SET ? 0
            : whence == SEEK_CUR              ? static_cast<off_t>(file.at)
                                              : static_cast<off_t>(file.bytes.size());
        if (from + offset < 0 || from + offset > static_cast<off_t>(file.bytes.size()))
            return -1;
        file.at = static_cast<size_t>(from + offset);
        return from + offset;
    }
};

/// The samples of an mp3, in the device's format, or none if it can't be read. SDL_mixer would decode it with the
/// device locked, and so hold up the sound and every call to the mixer, such as a frame's, for as long as a tune takes.
std::vector<Sint16> DecodeTune(const SoundFile& sound)
{
    const std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> decoder(mpg123_new(nullptr, nullptr),
                                                                           &mpg123_delete);
    const auto fail = [&] {
        Log("could not load {}: {}", sound.file, decoder ? mpg123_strerror(decoder.get()) : "no decoder");
        return std::vector<Sint16>();
    };
    if (!decoder)
        return fail();
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_format_none(decoder.get());
    mpg123_format(decoder.get(), SampleRate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    InMemory file{*sound.bytes};
    if (mpg123_replace_reader_handle(decoder.get(), &InMemory::Read, &InMemory::Seek, nullptr) != MPG123_OK
        || mpg123_open_handle(decoder.get(), &file) != MPG123_OK)
        return fail();

    std::vector<Sint16> samples;
    samples.reserve(static_cast<size_t>(std::max<off_t>(mpg123_length(decoder.get()), 0)) * 2);
    for (int status = MPG123_OK; status != MPG123_DONE;) {
        std::array<Sint16, 16384> block{};
        size_t bytes = 0;
        status = mpg123_read(decoder.get(), block.data(), sizeof block, &bytes);
        if (status != MPG123_OK && status != MPG123_NEW_FORMAT && status != MPG123_DONE)
            return fail();
        samples.insert(samples.end(), block.begin(),
                       block.begin() + static_cast<std::ptrdiff_t>(bytes / sizeof(Sint16)));
    }
    return samples;
}

/// A file decoded on a thread of its own: a tune takes a tenth of a second, which would hold up the frame that asks
/// for it.
class Sound {
public:
    explicit Sound(const SoundFile& sound) : decoding(std::async(std::launch::async, Decode, sound)) { }

    /// Null until it is decoded, and if it can't be.
    Mix_Chunk* Chunk()
    {
        if (decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            decoded = decoding.get();
        return decoded.chunk.get();
    }
    bool Decoding() const { return decoding.valid(); }

private:
    struct Decoded {
        std::vector<Sint16> samples; ///< a tune's, which its chunk plays from
        Sdl::Owned<Mix_Chunk> chunk;
    };

    static Decoded Decode(const SoundFile& sound)
    {
        Decoded decoded;
        const std::string& bytes = *sound.bytes;
        if (sound.file.ends_with(".mp3")) {
            decoded.samples = DecodeTune(sound);
            if (!decoded.samples.empty())
                decoded.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(decoded.samples.data()),
                                                      static_cast<Uint32>(decoded.samples.size() * sizeof(Sint16))));
        } else {
            decoded.chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
            if (!decoded.chunk)
                Log("could not load {}: {}", sound.file, Mix_GetError());
        }
        SDL_TLSCleanup(); // what SDL keeps for this thread, such as its error, which it would otherwise leave behind
        return decoded;
    }

    std::future<Decoded> decoding;
    Decoded decoded;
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
