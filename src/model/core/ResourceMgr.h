#pragma once

#include "base/Signal.h"

#include <list>
#include <string_view>

namespace wl {

class AudioSource;
struct Picture;

/// Hands out pictures and plays sounds by name, whether they are built in or came in a bundle.
/// `AssetBundles` brings the bundles up to date.
class ResourceMgr {
public:
    /// Never null: a missing picture is a logged error and a stand-in.
    static const Picture* GetTexture(std::string_view folder, std::string_view name);

    /// Stops the music before it. The music that already plays goes on undisturbed. A tune may have later movements,
    /// "name.N", each of which takes over from chapter N of the main stage.
    static void PlayBGM(std::string_view name);
    /// Takes the whole path, "Sounds/BGM/name".
    static void StopBGM(std::string_view path);
    static void SetBGM(float volume);
    /// A looping bed of sound under the music, at the music's volume, such as the stage's water; the empty name stops
    /// it. The bed that already plays goes on undisturbed.
    static void PlayAmbience(std::string_view name);

    /// A separate sound overlaps itself; otherwise it cuts off its last playing. The empty name plays nothing.
    static void PlayFX(std::string_view name, bool separate = true);
    static void StopFX(std::string_view name);
    static void SetFX(float volume);

    /// Silences every source, also those made meanwhile, until it is turned off and the preferences hold again.
    static void SetPowerSave(bool on);

    /// The sources made so far for an effect, oldest first; the current music's source (or null), and its path.
    static const std::list<AudioSource>& GetFXSources(std::string_view name);
    static const AudioSource* GetBGMSource();
    static std::string_view GetBGMNow();
    /// The bed's source, or null while none plays.
    static const AudioSource* GetAmbienceSource();

    /// The world map answers this; while it is open on the stage, only the sounds flagged in `Sound` are heard.
    static inline Query<bool()> _IsWorldMapOpen;
};

} // namespace wl
