/*
 * Holds the device's settings in memory and mirrors them to the preference store. Getters answer
 * from memory alone; setters write both, and those for language, volume and frame rate first hand
 * the value to the system that applies it. `LoadPrefs` sends each stored value through its setter,
 * so loading also puts the settings into effect. Until it has run, getters return the fallbacks
 * given below.
 */
#include "model/core/PrefsMgr.h"

#include "engine/scene/Engine.h"
#include "engine/storage/Preferences.h"
#include "model/core/ResourceMgr.h"
#include "model/core/SystemMgr.h"
#include "model/online/CSVMgr.h"
#include "model/online/ConfigMgr.h"

namespace wl {

namespace {

constexpr int SlowFrameRate = 30;
constexpr int FullFrameRate = 60;

/// One setting: its value, and its key in the preference store. A flag is stored as 0 or 1.
template <class T>
class Setting {
public:
    // Does not touch the store, since the settings below are built before `main` starts. The key
    // is kept as a bare pointer, so it must outlive the setting, as a literal does.
    Setting(const char* key, T fallback) : _Key(key), _Fallback(fallback), _Value(fallback) {}

    // The reference leads to the live value, so a caller that holds on to it sees later changes.
    const T& Get() const { return _Value; }

    void Set(const T& value)
    {
        _Value = value;
        // The branch is chosen at compile time by the exact type. Flags and whole numbers share
        // the last one; a setting of another type needs its own branch here and in `Read`.
        if constexpr (std::same_as<T, std::string>)
            Preferences::SetString(_Key, value);
        else if constexpr (std::same_as<T, float>)
            Preferences::SetFloat(_Key, value);
        else
            Preferences::SetInt(_Key, value);
    }

    /// What the store holds.
    T Read() const { return Read(_Fallback); }
    // For a fallback that is known only at run time, as for the language. Reading leaves the value
    // in memory as it was; only `Set` changes it.
    T Read(const T& fallback) const
    {
        if constexpr (std::same_as<T, std::string>)
            return Preferences::GetString(_Key, fallback);
        else if constexpr (std::same_as<T, float>)
            return Preferences::GetFloat(_Key, fallback);
        else
            return static_cast<T>(Preferences::GetInt(_Key, fallback));
    }

private:
    const char* _Key;
    T _Fallback;
    T _Value;
};

Setting<std::string> country("Country", PrefsMgr::None);
Setting<std::string> loginType("LoginType", PrefsMgr::None);
Setting<std::string> loginID("LoginID", PrefsMgr::None);
// This fallback holds only until loading, where `ConfigMgr::CheckLanguage` takes its place.
Setting<int> language("Language", 0);
Setting<float> bgm("BGM", 0.5f);
Setting<float> fx("FX", 0.5f);
Setting<int> channel("Channel", 0);
Setting<bool> push("Push", true);
Setting<bool> sleepAuto("SleepAuto", true);
Setting<int> sleepTime("SleepTime", 0);
Setting<bool> skillAuto("SkillAuto", false);
Setting<bool> bossAuto("BossAuto", false);
Setting<bool> skillHide("SkillHide", true);
Setting<bool> first("First", false);
Setting<int> contentsGuide("ContentsGuide", 0);
Setting<int> statShowType("StatShowType", 0);
Setting<int> targetFrame("TargetFrame", FullFrameRate);
Setting<int> growValue("GrowValue", 1);
Setting<bool> damageEffect("DamageEffect", true);
Setting<bool> skillEffect("SkillEffect", true);
Setting<bool> rewardEffect("RewardEffect", true);
Setting<bool> guardian("Guardian", false);
Setting<bool> unitsHint("UnitsHint", false);
// Lives in memory only, so it starts out false in each run.
bool channelChange = false;

// With a count of 5, an index of 4 stays, while 5 and -1 give the fallback. With a count of 0 the
// fallback is the only result.
int InRangeOr(int index, int count, int fallback)
{
    return index >= 0 && index < count ? index : fallback;
}

} // namespace

// Needs the engine to be up, because `SetTargetFrame` uses the current one. Each setter writes
// back what was read, so a value corrected here is corrected in the store too.
void PrefsMgr::LoadPrefs(bool reset)
{
    // Must come before the reads: with the store empty, each of them returns its fallback, which
    // its setter then saves.
    if (reset)
        Preferences::DeleteAll();
    SetCountry(country.Read());
    SetLoginType(loginType.Read());
    SetLoginID(loginID.Read());
    // The same choice of `ConfigMgr` serves when no language is stored and when the stored index
    // is beyond the languages there are now.
    SetLanguage(
        InRangeOr(language.Read(ConfigMgr::CheckLanguage()), ConfigMgr::GetLanguageCnt(), ConfigMgr::CheckLanguage()));
    SetBGM(bgm.Read());
    SetFX(fx.Read());
    SetChannel(channel.Read());
    SetPush(push.Read());
    SetSleepAuto(sleepAuto.Read());
    // Bounded by the size of `SystemMgr::Safe`; a stored index outside it becomes 0.
    SetSleepTime(InRangeOr(sleepTime.Read(), std::ssize(SystemMgr::Safe), 0));
    SetSkillAuto(skillAuto.Read());
    SetBossAuto(bossAuto.Read());
    SetSkillHide(skillHide.Read());
    SetFirst(first.Read());
    SetContentsGuide(contentsGuide.Read());
    SetStatShowType(statShowType.Read());
    // Only the two known rates get through: a stored 45 becomes 60.
    SetTargetFrame(targetFrame.Read() == SlowFrameRate ? SlowFrameRate : FullFrameRate);
    SetGrowValue(growValue.Read());
    SetDamageEffect(damageEffect.Read());
    SetSkillEffect(skillEffect.Read());
    SetRewardEffect(rewardEffect.Read());
    SetGuardian(guardian.Read());
    SetUnitsHint(unitsHint.Read());
}

const std::string& PrefsMgr::GetCountry()
{
    return country.Get();
}

void PrefsMgr::SetCountry(const std::string& value)
{
    country.Set(value);
}

const std::string& PrefsMgr::GetLoginType()
{
    return loginType.Get();
}

void PrefsMgr::SetLoginType(const std::string& value)
{
    loginType.Set(value);
}

const std::string& PrefsMgr::GetLoginID()
{
    return loginID.Get();
}

void PrefsMgr::SetLoginID(const std::string& value)
{
    loginID.Set(value);
}

int PrefsMgr::GetLanguage()
{
    return language.Get();
}

// The index is not checked here. `LoadPrefs` bounds it beforehand, and other callers must pass one
// that `ConfigMgr` has.
void PrefsMgr::SetLanguage(int value)
{
    CSVMgr::SetLanguage(ConfigMgr::GetLanguage(value));
    language.Set(value);
}

float PrefsMgr::GetBGM()
{
    return bgm.Get();
}

// Applied and saved as given, with no limit set here, so the caller keeps the volume in range.
void PrefsMgr::SetBGM(float value)
{
    ResourceMgr::SetBGM(value);
    bgm.Set(value);
}

float PrefsMgr::GetFX()
{
    return fx.Get();
}

void PrefsMgr::SetFX(float value)
{
    ResourceMgr::SetFX(value);
    fx.Set(value);
}

int PrefsMgr::GetChannel()
{
    return channel.Get();
}

void PrefsMgr::SetChannel(int value)
{
    // Compared before the new value is stored, or the two would always be equal. The flag is
    // assigned at each call: going from channel 0 to 2 raises it, and setting 2 again lowers it.
    channelChange = value != channel.Get();
    channel.Set(value);
}

bool PrefsMgr::GetPush()
{
    return push.Get();
}

void PrefsMgr::SetPush(bool value)
{
    push.Set(value);
}

bool PrefsMgr::GetSleepAuto()
{
    return sleepAuto.Get();
}

void PrefsMgr::SetSleepAuto(bool value)
{
    sleepAuto.Set(value);
}

int PrefsMgr::GetSleepTime()
{
    return sleepTime.Get();
}

// Takes the index as it is; the check against `SystemMgr::Safe` is made only on loading.
void PrefsMgr::SetSleepTime(int value)
{
    sleepTime.Set(value);
}

bool PrefsMgr::GetSkillAuto()
{
    return skillAuto.Get();
}

void PrefsMgr::SetSkillAuto(bool value)
{
    skillAuto.Set(value);
}

bool PrefsMgr::GetBossAuto()
{
    return bossAuto.Get();
}

void PrefsMgr::SetBossAuto(bool value)
{
    bossAuto.Set(value);
}

bool PrefsMgr::GetSkillHide()
{
    return skillHide.Get();
}

void PrefsMgr::SetSkillHide(bool value)
{
    skillHide.Set(value);
}

bool PrefsMgr::GetFirst()
{
    return first.Get();
}

void PrefsMgr::SetFirst(bool value)
{
    first.Set(value);
}

int PrefsMgr::GetContentsGuide()
{
    return contentsGuide.Get();
}

void PrefsMgr::SetContentsGuide(int value)
{
    contentsGuide.Set(value);
}

int PrefsMgr::GetStatShowType()
{
    return statShowType.Get();
}

void PrefsMgr::SetStatShowType(int value)
{
    statShowType.Set(value);
}

int PrefsMgr::GetTargetFrame()
{
    return targetFrame.Get();
}

// Takes effect at once and accepts any rate, but one other than the two known rates does not
// survive the next load.
void PrefsMgr::SetTargetFrame(int value)
{
    Engine::Current().SetTargetFrameRate(value);
    targetFrame.Set(value);
}

int PrefsMgr::GetGrowValue()
{
    return growValue.Get();
}

void PrefsMgr::SetGrowValue(int value)
{
    growValue.Set(value);
}

bool PrefsMgr::GetDamageEffect()
{
    return damageEffect.Get();
}

void PrefsMgr::SetDamageEffect(bool value)
{
    damageEffect.Set(value);
}

bool PrefsMgr::GetSkillEffect()
{
    return skillEffect.Get();
}

void PrefsMgr::SetSkillEffect(bool value)
{
    skillEffect.Set(value);
}

bool PrefsMgr::GetRewardEffect()
{
    return rewardEffect.Get();
}

void PrefsMgr::SetRewardEffect(bool value)
{
    rewardEffect.Set(value);
}

bool PrefsMgr::GetGuardian()
{
    return guardian.Get();
}

void PrefsMgr::SetGuardian(bool value)
{
    guardian.Set(value);
}

bool PrefsMgr::GetUnitsHint()
{
    return unitsHint.Get();
}

void PrefsMgr::SetUnitsHint(bool value)
{
    unitsHint.Set(value);
}

bool PrefsMgr::GetChannelChange()
{
    return channelChange;
}

// Sets the flag without touching the channel, for instance to lower it once a change has been
// dealt with. The next `SetChannel` overwrites it.
void PrefsMgr::SetChannelChange(bool value)
{
    channelChange = value;
}

} // namespace wl
