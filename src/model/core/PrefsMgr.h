#pragma once

#include <string>

namespace wl {

/// The settings that belong to the device and not to the account. A setter applies its value and stores it at once.
class PrefsMgr {
public:
    /// What the server, the sign-in provider and the account read while there is none.
    static constexpr const char* None = "None";

    /// Reads and applies every setting; with `reset`, forgets the stored ones first.
    static void LoadPrefs(bool reset = false);

    static const std::string& GetCountry();
    static void SetCountry(const std::string& value);
    static const std::string& GetLoginType();
    static void SetLoginType(const std::string& value);
    static const std::string& GetLoginID();
    static void SetLoginID(const std::string& value);
    /// An index into the configuration's languages.
    static int GetLanguage();
    static void SetLanguage(int value);
    /// Volumes, from 0 to 1.
    static float GetBGM();
    static void SetBGM(float value);
    static float GetFX();
    static void SetFX(float value);
    /// The chat channel.
    static int GetChannel();
    static void SetChannel(int value);
    /// Raised when the channel really changes, until the chat has joined the new one. It is not stored.
    static bool GetChannelChange();
    static void SetChannelChange(bool value);
    static bool GetPush();
    static void SetPush(bool value);
    static bool GetSleepAuto();
    static void SetSleepAuto(bool value);
    /// An index into `SystemMgr::Safe`.
    static int GetSleepTime();
    static void SetSleepTime(int value);
    static bool GetSkillAuto();
    static void SetSkillAuto(bool value);
    static bool GetBossAuto();
    static void SetBossAuto(bool value);
    /// True while the skill panel is open, despite its name.
    static bool GetSkillHide();
    static void SetSkillHide(bool value);
    /// Whether the first-launch events have been sent.
    static bool GetFirst();
    static void SetFirst(bool value);
    /// The count of stage clears at which a new feature was last announced.
    static int GetContentsGuide();
    static void SetContentsGuide(int value);
    /// 0 for the summary of stats, 1 for the full list.
    static int GetStatShowType();
    static void SetStatShowType(int value);
    static int GetTargetFrame();
    static void SetTargetFrame(int value);
    /// The levels that one press of an upgrade button buys.
    static int GetGrowValue();
    static void SetGrowValue(int value);
    static bool GetDamageEffect();
    static void SetDamageEffect(bool value);
    static bool GetSkillEffect();
    static void SetSkillEffect(bool value);
    static bool GetRewardEffect();
    static void SetRewardEffect(bool value);
    /// Whether guardians have been announced.
    static bool GetGuardian();
    static void SetGuardian(bool value);
    /// Whether the letters of large numbers have been explained.
    static bool GetUnitsHint();
    static void SetUnitsHint(bool value);
};

} // namespace wl
