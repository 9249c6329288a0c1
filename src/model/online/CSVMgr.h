// The game data's front door: localised texts by key, the forbidden-word list, and the loading of the data files into
// their table classes.
#pragma once

#include "model/online/TextArgument.h"

#include <array>

namespace wl {

class CSVMgr {
public:
    /// The key's text in the current language with its arguments filled in; the key itself when it has no text.
    template <class... Arguments>
    static std::string GetString(std::string_view key, const Arguments&... arguments)
    {
        const std::array<TextArgument, sizeof...(Arguments)> list{TextArgument(arguments)...};
        return FormatText(FindText(key), list);
    }

    static bool HasString(std::string_view key);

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

    /// Takes a data file as it is served. A name that no table has is ignored.
    static void LoadTable(std::string_view name, std::string_view text);

private:
    static std::string_view FindText(std::string_view key);
};

} // namespace wl
