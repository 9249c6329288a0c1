/// What the game knows of the device and asks of it. The host, a window or the play-test driver, fills it in.
#pragma once

#include "base/Signal.h"

#include <filesystem>

namespace wl {

struct ApplicationInfo {
    std::filesystem::path _DataFolder;    ///< Where the player's files go.
    std::filesystem::path _BuiltinFolder; ///< What the game ships with.
    std::string _Locale = "C";            ///< The system's, as in "ko_KR.UTF-8".
    bool _TouchScreen = false;
};

class Application {
public:
    static constexpr std::string_view Identifier = "com.zelvorn.qvkorm";

    static void Describe(ApplicationInfo info) { _Info = std::move(info); }

    static const std::filesystem::path& DataFolder() { return _Info._DataFolder; }
    static const std::filesystem::path& BuiltinFolder() { return _Info._BuiltinFolder; }
    static bool HasTouchScreen() { return _Info._TouchScreen; }
    /// Named as in the header of the text files; English for any that the game does not speak.
    static std::string SystemLanguage();
    /// Made up at first use, and kept in the data folder.
    static std::string GetDeviceID();

    static void OpenURL(const std::string& url) { _OnOpenURL.Emit(url); }
    static void SetClipboard(const std::string& text) { _OnSetClipboard.Emit(text); }
    static std::string GetClipboard() { return _GetClipboard(); }

    static inline Signal<const std::string&> _OnOpenURL;
    static inline Signal<const std::string&> _OnSetClipboard;
    static inline Query<std::string()> _GetClipboard;

private:
    static inline ApplicationInfo _Info;
};

} // namespace wl
