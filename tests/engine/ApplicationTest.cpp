/*
 * Feeds locale names to Application::Describe and checks which language SystemLanguage answers.
 */
#include "engine/Application.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

TEST(Application, SpeaksTheSystemsLanguageIfItCanAndEnglishOtherwise)
{
    // "kok_IN" starts like Korean but is another language, so the code must match as a whole.
    // Chinese is split by region, and without one it is Simplified.
    const std::pair<const char*, const char*> cases[] = {
        {"C", "English"},
        {"POSIX", "English"},
        {"C.UTF-8", "English"},
        {"", "English"},
        {"en_GB.UTF-8", "English"},
        {"ko_KR.UTF-8", "Korean"},
        {"kok_IN", "English"},
        {"ja_JP", "Japanese"},
        {"zh_CN.GB2312", "ChineseSimplified"},
        {"zh_SG", "ChineseSimplified"},
        {"zh", "ChineseSimplified"},
        {"zh_TW.UTF-8", "ChineseTraditional"},
        {"zh_HK", "ChineseTraditional"},
        {"zh_MO", "ChineseTraditional"},
        {"id_ID.UTF-8", "Indonesian"},
        {"de_DE@euro", "English"},
    };
    for (const auto& [locale, language] : cases) {
        Application::Describe({._Locale = locale});
        EXPECT_EQ(Application::SystemLanguage(), language) << locale;
    }
    // The description outlives the test, so the last locale is cleared.
    Application::Describe({});
}

} // namespace
} // namespace wl
