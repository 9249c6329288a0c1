// The localised texts, by key, and the list of forbidden words. GameData brings the tables.
#pragma once

#include "base/Format.h"
#include "base/Signal.h"

namespace wl {

class CSVMgr {
public:
    /// The key's text in the current language with its arguments filled in; the key itself when it has no text.
    template <class... Arguments>
    static std::string GetString(std::string_view key, const Arguments&... arguments)
    {
        return GetStringList(key, std::array<FormatArg, sizeof...(Arguments)>{FormatArg(arguments)...});
    }
    /// A text that cannot be formatted, such as one with a lone brace, is returned as it stands.
    static std::string GetStringList(std::string_view key, FormatArgs arguments);

    static bool HasString(std::string_view key);
    /// Raised for whatever is looked up and has no text.
    static inline Signal<std::string_view> _OnMissing;

    /// By its name in the configuration's list, such as "English".
    static void SetLanguage(std::string_view language);

    /// Replaces every text by the built-in ones, with which the title can speak before any download.
    static void LoadSystemMsg();
    /// Merges a table of texts over those already held.
    static void LoadString(std::string_view csv);

    static void LoadFilter();
    static void LoadFilterText(std::string_view lines);
    /// True when the text contains a forbidden word; letter case counts.
    static bool CheckFilter(std::string_view text);
};

} // namespace wl
