#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace wl {

/// A packed sound. It lives as long as the program.
struct AudioClip {
    std::string _Name; ///< "BGM/name" or "FX/name".
    std::filesystem::path _File;
    double _Seconds = 0;
    bool _Loop = false;
    bool _Streamed = false; ///< Music is decoded as it plays, and only one piece is heard at a time.
};

/// The sound library and the device. Sources keep time by `Advance`, so they behave alike with and without a device.
class Audio {
public:
    /// Learns the clips of a folder, such as "builtin/sounds".
    static void Mount(const std::filesystem::path& folder);
    static bool HasClips();
    /// Null if there is no such clip.
    static const AudioClip* Find(std::string_view name);

    /// Until this is called, or if there is no device (which is no error), everything plays in silence.
    static void OpenDevice();
    static void CloseDevice();

    /// Call once a frame with the unscaled time that has passed.
    static void Advance(double seconds);
};

/// Plays one clip. For a sound to overlap itself, use several sources.
class AudioSource {
public:
    explicit AudioSource(const AudioClip& clip);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    /// Starts from the beginning, also if it was playing.
    void Play();
    void Stop();
    bool IsPlaying() const;
    /// Seconds since it was started; 0 if it is not playing.
    double Elapsed() const;

    /// From 0 to 1.
    void SetVolume(float volume);
    float Volume() const { return _Volume; }
    /// Whether the next `Play` loops; at first, as the clip says.
    void SetLoop(bool loop) { _Loop = loop; }

private:
    const AudioClip& _Clip;
    float _Volume = 1;
    bool _Loop;
    double _Start = 0;
    double _End = 0;
};

} // namespace wl
