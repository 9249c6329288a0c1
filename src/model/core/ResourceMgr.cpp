/*
 * Fetches pictures and plays music, ambience and effects from audio sources held in one file-wide
 * struct. Music is cached by path and effects in a pool per name, so later plays reuse a source. A
 * new source takes its volume from PrefsMgr, and SetBGM and SetFX update the existing ones; power
 * save silences both through the same calculation.
 */
#include "model/core/ResourceMgr.h"

#include "base/Log.h"
#include "engine/audio/Audio.h"
#include "engine/render/Picture.h"
#include "model/core/AssetBundles.h"
#include "model/core/Player.h"
#include "model/core/PrefsMgr.h"
#include "model/core/Sound.h"
#include "model/core/SystemMgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <list>
#include <map>
#include <optional>

namespace wl {
namespace {

constexpr std::string_view SoundRoot = "Sounds/";
/// The main stage's chapters are numbered from 1; the modes' own chapters lie far above this.
constexpr int LastMainChapter = 99;

struct Sources {
    // The transparent comparison lets StopBGM search by string_view without building a string.
    std::map<std::string, AudioSource, std::less<>> _BGM;           ///< By path.
    // A list keeps its sources in place as the pool grows, so references to them stay valid.
    std::map<std::string, std::list<AudioSource>, std::less<>> _FX; ///< By name, oldest first.
    std::string _BGMNow;
    std::optional<AudioSource> _Ambience;
    std::string _AmbienceNow;
    bool _PowerSave = false;
} sources;

/// Null, and a logged error, for a sound that the library lacks. While no sounds are mounted at all, as for the rules
/// alone, everything is silent.
const AudioClip* FindClip(const std::string& name)
{
    const AudioClip* clip = Audio::Find(name);
    if (!clip && Audio::HasClips())
        Log::Error("there is no sound \"{}\"", name);
    return clip;
}

float AudibleVolume(float preference)
{
    // Applied to new sources too, so a sound first played during power save starts silent.
    return sources._PowerSave ? 0 : preference;
}

bool IsMutedByWorldMap(std::string_view name)
{
    // While the world map is open over the stage, only sounds whose table value is 1 are heard.
    return SystemMgr::GetScene() == SceneName::Stage && Sound::GetValue(name) != 1 && ResourceMgr::_IsWorldMapOpen();
}

/// The clip of a tune's movement for the chapter being played: "BGM/name.N" with the highest N up to that chapter, or
/// the tune itself.
std::string MovementOf(std::string_view name)
{
    std::string tune = "BGM/" + std::string(name);
    const int now = Player::GetChapterNow();
    // In chapter 5 this tries ".5" down to ".2", then settles for the plain tune. Chapters above
    // the limit start at 0 and skip the search.
    for (int chapter = now <= LastMainChapter ? now : 0; chapter > 1; --chapter) {
        if (std::string movement = fmt::format("{}.{}", tune, chapter); Audio::Find(movement))
            return movement;
    }
    return tune;
}

std::list<AudioSource>& PoolOf(std::string_view name)
{
    // Creates an empty pool for a new name, so callers need no check for a missing one.
    return sources._FX[std::string(name)];
}

} // namespace

const Picture* ResourceMgr::GetTexture(std::string_view folder, std::string_view name)
{
    AssetBundles::Open(folder, name);
    return Pictures::Get(std::string(folder) + "/" + std::string(name));
}

void ResourceMgr::PlayBGM(std::string_view name)
{
    const std::string clipName = MovementOf(name), path = std::string(SoundRoot) + clipName;
    // Compares the resolved movement, so asking for the same tune again lets it play on, but
    // switches once a new chapter brings its own movement.
    if (sources._BGMNow == path)
        return;
    StopBGM(sources._BGMNow);
    // Recorded even if the clip is missing, so repeated requests do not log the same error again.
    sources._BGMNow = path;
    if (const AudioClip* clip = FindClip(clipName)) {
        const auto [source, isNew] = sources._BGM.try_emplace(path, *clip);
        if (isNew)
            source->second.SetVolume(AudibleVolume(PrefsMgr::GetBGM()));
        source->second.Play();
    }
}

void ResourceMgr::StopBGM(std::string_view path)
{
    // An unknown path is ignored, as on the first PlayBGM. The stopped source stays cached for
    // reuse.
    if (const auto source = sources._BGM.find(path); source != sources._BGM.end())
        source->second.Stop();
}

void ResourceMgr::SetBGM(float volume)
{
    // Covers stopped tunes as well, because PlayBGM sets the volume only on new sources.
    for (auto& [path, source] : sources._BGM)
        source.SetVolume(AudibleVolume(volume));
    if (sources._Ambience)
        sources._Ambience->SetVolume(AudibleVolume(volume));
}

void ResourceMgr::PlayAmbience(std::string_view name)
{
    if (sources._AmbienceNow == name)
        return;
    sources._AmbienceNow = name;
    // Destroys the old source before the name is tested, so an empty name simply ends the
    // ambience.
    sources._Ambience.reset();
    if (name.empty())
        return;
    if (const AudioClip* clip = FindClip("FX/" + std::string(name))) {
        sources._Ambience.emplace(*clip);
        sources._Ambience->SetLoop(true);
        sources._Ambience->SetVolume(AudibleVolume(PrefsMgr::GetBGM()));
        sources._Ambience->Play();
    }
}

void ResourceMgr::PlayFX(std::string_view name, bool separate)
{
    if (name.empty() || IsMutedByWorldMap(name))
        return;
    std::list<AudioSource>& pool = PoolOf(name);
    // With `separate`, the first idle source is used and a new one is added if all are busy, so
    // three overlapping plays leave a pool of three. Otherwise the oldest source is played again,
    // even while it sounds.
    const auto source = separate ? std::ranges::find(pool, false, &AudioSource::IsPlaying) : pool.begin();
    if (source != pool.end()) {
        source->Play();
    } else if (const AudioClip* clip = FindClip("FX/" + std::string(name))) {
        pool.emplace_back(*clip).SetVolume(AudibleVolume(PrefsMgr::GetFX()));
        pool.back().Play();
    }
}

void ResourceMgr::StopFX(std::string_view name)
{
    std::ranges::for_each(PoolOf(name), &AudioSource::Stop);
}

void ResourceMgr::SetFX(float volume)
{
    for (auto& [name, pool] : sources._FX) {
        for (AudioSource& source : pool)
            source.SetVolume(AudibleVolume(volume));
    }
}

void ResourceMgr::SetPowerSave(bool on)
{
    // The flag must change first, since both calls below read it when they work out the volume.
    // The stored preferences stay untouched and bring the sound back afterwards.
    sources._PowerSave = on;
    SetBGM(PrefsMgr::GetBGM());
    SetFX(PrefsMgr::GetFX());
}

const std::list<AudioSource>& ResourceMgr::GetFXSources(std::string_view name)
{
    return PoolOf(name);
}

const AudioSource* ResourceMgr::GetBGMSource()
{
    const auto source = sources._BGM.find(sources._BGMNow);
    // Null before the first tune and when the current one has no clip.
    return source != sources._BGM.end() ? &source->second : nullptr;
}

// Gives the full path with any chapter suffix, not the name passed to PlayBGM.
std::string_view ResourceMgr::GetBGMNow()
{
    return sources._BGMNow;
}

const AudioSource* ResourceMgr::GetAmbienceSource()
{
    // The pointer is good only until PlayAmbience changes to another name, which destroys the
    // source.
    return sources._Ambience ? &*sources._Ambience : nullptr;
}

} // namespace wl
