#include "engine/Application.h"

#include "base/Crypto.h"
#include "base/Files.h"

namespace wl {

std::string Application::SystemLanguage()
{
    constexpr std::pair<std::string_view, std::string_view> languages[] = {
        {"ko", "Korean"},
        {"ja", "Japanese"},
        {"zh_TW", "ChineseTraditional"},
        {"zh_HK", "ChineseTraditional"},
        {"zh", "ChineseSimplified"},
        {"id", "Indonesian"},
    };
    for (const auto& [prefix, language] : languages)
        if (_Info._Locale.starts_with(prefix))
            return std::string(language);
    return "English";
}

std::string Application::GetDeviceID()
{
    const std::filesystem::path file = DataFolder() / "device-id";
    std::string id = TryReadFile(file).value_or("");
    try {
        if (id.empty())
            WritePrivateFile(file, id = RandomToken());
    } catch (const WriteError& error) {
        Log::Warn("{}", error.what());
    }
    return id;
}

} // namespace wl
