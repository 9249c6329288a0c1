/*
 * Derives the text language from the host's locale, and keeps a random device id in a file that is
 * read on each request.
 */
#include "engine/Application.h"

#include "base/Crypto.h"
#include "base/Files.h"

namespace wl {

std::string Application::SystemLanguage()
{
    // "ko_KR.UTF-8": the language, then perhaps a region, an encoding and a variant.
    const std::string_view locale = _Info._Locale;
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    // The start is capped because substr throws beyond the end: "ko" has an empty region,
    // "zh_TW.UTF-8" has "TW".
    const std::string_view region = locale.substr(std::min(language.size() + 1, locale.size())).substr(0, 2);
    if (language == "ko")
        return "Korean";
    if (language == "ja")
        return "Japanese";
    if (language == "zh")
        return region == "TW" || region == "HK" || region == "MO" ? "ChineseTraditional" : "ChineseSimplified";
    if (language == "id" || language == "in")
        return "Indonesian";
    return "English";
}

std::string Application::GetDeviceID()
{
    const std::filesystem::path file = DataFolder() / "device-id";
    std::string id = TryReadFile(file).value_or("");
    try {
        // The id is assigned before the write begins, so a failed write still returns the new
        // token, merely unsaved.
        if (id.empty())
            WritePrivateFile(file, id = RandomToken());
    } catch (const WriteError& error) {
        Log::Warn("{}", error.what());
    }
    return id;
}

} // namespace wl
