// The localised texts: for each key one text a language, and the current language.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace wl {

class TextStore {
public:
    /// Drops the texts and their languages; the choice of language stays.
    void Clear();
    /// Adds a table's keys; a key that is already there takes the new texts.
    void Merge(std::string_view csv);
    void SetLanguage(std::string_view language) { _Language = language; }

    /// The text in the current language, or in the first where that has none. Null for an unknown key.
    const std::string* Find(std::string_view key) const;

private:
    /// The number of languages for one that no table has named.
    std::size_t IndexOf(std::string_view language) const;

    std::string _Language;
    std::vector<std::string> _Languages;
    std::map<std::string, std::vector<std::string>, std::less<>> _Texts;
};

} // namespace wl
