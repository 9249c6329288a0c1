/*
 * Keeps the clip library, a clock and an optional sound device. Sources judge from the clock alone
 * whether they play, and merely pass their starts, stops and volumes on to the device. There a
 * streamed clip takes the one music voice and any other clip a free mixer channel. The device
 * remembers the address of the source on each voice, which is why a source stops itself when it is
 * destroyed.
 */
#include "engine/audio/Audio.h"

#include "base/Log.h"
#include "engine/Math.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <utility>

namespace wl {
namespace {

/// The open sound device, and which source is heard on each of its voices.
class Device {
public:
    static std::unique_ptr<Device> Open()
    {
        constexpr int SampleRate = 48'000, Stereo = 2, BufferFrames = 1024;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            if (Mix_OpenAudio(SampleRate, AUDIO_S16SYS, Stereo, BufferFrames) == 0) {
                Mix_AllocateChannels(Channels);
                return std::make_unique<Device>();
            }
            // The subsystem did start, so it is shut down again before giving up.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        Log::Info("playing without sound: {}", SDL_GetError());
        return nullptr;
    }

    ~Device()
    {
        // Music and chunks must be freed while the mixer is still open; left to the members' own
        // destructors, that would happen after it has closed.
        _Music.reset();
        _Chunks.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(const AudioSource& source, const AudioClip& clip, bool loop)
    {
        if (clip._Streamed)
            PlayMusic(source, clip, loop);
        else
            PlayEffect(source, clip, loop);
    }

    void Stop(const AudioSource& source)
    {
        // A source whose music was displaced by another piece no longer matches here, so stopping
        // it leaves the newer piece alone.
        if (_MusicSource == &source) {
            Mix_HaltMusic();
            _MusicSource = nullptr;
        } else if (const int channel = ChannelOf(source); channel < Channels) {
            Mix_HaltChannel(channel);
            _Sources[channel] = nullptr;
        }
    }

    void ApplyVolume(const AudioSource& source) const
    {
        // The mixer counts volume in whole steps up to 128, so 0.5 becomes 64.
        const int volume = static_cast<int>(std::lround(source.Volume() * MIX_MAX_VOLUME));
        if (_MusicSource == &source)
            Mix_VolumeMusic(volume);
        else if (const int channel = ChannelOf(source); channel < Channels)
            Mix_Volume(channel, volume);
    }

private:
    /// More effects at once than this could not be told apart, so further ones go unheard.
    static constexpr int Channels = 24;

    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    // Gives `Channels`, one past the last index, for a source that has no channel. A source has
    // one at most, since `AudioSource::Play` stops it first.
    int ChannelOf(const AudioSource& source) const
    {
        return int(std::ranges::find(_Sources, &source) - _Sources.begin());
    }

    void PlayMusic(const AudioSource& source, const AudioClip& clip, bool loop)
    {
        // Freeing the former piece also halts it.
        _Music.reset(Mix_LoadMUS(clip._File.c_str()));
        _MusicSource = &source;
        ApplyVolume(source);
        if (!_Music || Mix_PlayMusic(_Music.get(), loop ? -1 : 0) != 0)
            Log::Error("cannot play {}: {}", clip._Name, SDL_GetError());
    }

    void PlayEffect(const AudioSource& source, const AudioClip& clip, bool loop)
    {
        // A clip is loaded at its first play and kept. A failed load stays in the map as null, so
        // it is logged once and not tried again.
        const auto [chunk, isNew] = _Chunks.try_emplace(&clip, nullptr, Mix_FreeChunk);
        if (isNew) {
            chunk->second.reset(Mix_LoadWAV(clip._File.c_str()));
            if (!chunk->second)
                Log::Error("cannot play {}: {}", clip._Name, SDL_GetError());
        }
        // -1 asks for a free channel of any group, and comes back if all are busy.
        const int channel = Mix_GroupAvailable(-1);
        if (!chunk->second || channel < 0)
            return;
        // The slot may still name a source whose sound ran out. Overwriting it cuts that source
        // off, so its later `Stop` cannot halt this sound.
        _Sources[channel] = &source;
        ApplyVolume(source);
        Mix_PlayChannel(channel, chunk->second.get(), loop ? -1 : 0);
    }

    std::map<const AudioClip*, Chunk> _Chunks;
    std::array<const AudioSource*, Channels> _Sources{};
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> _Music{nullptr, Mix_FreeMusic};
    const AudioSource* _MusicSource = nullptr;
};

std::map<std::string, AudioClip, std::less<>>& Clips()
{
    static std::map<std::string, AudioClip, std::less<>> clips;
    return clips;
}

/// Owned from `OpenDevice` to `CloseDevice`. It is a plain pointer so that static sources may still look at it at exit.
Device* device = nullptr;
// The sum of all `Advance` calls, in seconds, shared by all sources.
double now = 0;

} // namespace

// Each entry is four words: name, seconds, loop and streamed, the flags as 0 or 1, such as
// "FX/name 1.5 0 0". Reading ends at the first entry that does not parse, and a missing index adds
// nothing. A repeated name overwrites its clip in place, so pointers from `Find` stay valid.
void Audio::Mount(const std::filesystem::path& folder)
{
    std::ifstream index(folder / "index");
    index.imbue(std::locale::classic());
    for (AudioClip clip; index >> clip._Name >> clip._Seconds >> clip._Loop >> clip._Streamed;) {
        clip._File = folder / (clip._Name + ".ogg");
        Clips()[clip._Name] = clip;
    }
}

bool Audio::HasClips()
{
    return !Clips().empty();
}

const AudioClip* Audio::Find(std::string_view name)
{
    const auto found = Clips().find(name);
    return found != Clips().end() ? &found->second : nullptr;
}

void Audio::OpenDevice()
{
    // After a failed opening the pointer is still null, so a later call tries again.
    if (!device)
        device = Device::Open().release();
}

void Audio::CloseDevice()
{
    delete std::exchange(device, nullptr);
}

void Audio::Advance(double seconds)
{
    now += seconds;
}

AudioSource::AudioSource(const AudioClip& clip) : _Clip(clip), _Loop(clip._Loop) {}

AudioSource::~AudioSource()
{
    Stop();
}

void AudioSource::Play()
{
    Stop();
    _Start = now;
    // A clip of 2 seconds started at 10 ends at 12, and `IsPlaying` is false from 12 on. A loop
    // never gets there.
    _End = _Loop ? std::numeric_limits<double>::infinity() : now + _Clip._Seconds;
    if (device)
        device->Play(*this, _Clip, _Loop);
}

void AudioSource::Stop()
{
    // The clock starts at 0, so an end of 0 counts as past.
    _End = 0;
    if (device)
        device->Stop(*this);
}

bool AudioSource::IsPlaying() const
{
    return now < _End;
}

double AudioSource::Elapsed() const
{
    return IsPlaying() ? now - _Start : 0;
}

void AudioSource::SetVolume(float volume)
{
    _Volume = Clamp01(volume);
    if (device)
        device->ApplyVolume(*this);
}

} // namespace wl
