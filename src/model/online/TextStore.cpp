/*
 * Merges tables into one list of texts for each key, in which a text's position is that of its
 * language in `_Languages`. Merging only appends languages, so positions hold until Clear. Find
 * turns the current language into such a position.
 */
#include "model/online/TextStore.h"

#include "base/TextTable.h"

#include <algorithm>
#include <span>

namespace wl {

void TextStore::Clear()
{
    _Languages.clear();
    _Texts.clear();
}

void TextStore::Merge(std::string_view csv)
{
    std::vector<TextRow> rows = ParseTextTable(csv);
    if (rows.empty())
        return;

    const std::vector<std::string>& header = rows.front()._Cells;
    for (const std::string& language : std::span(header).subspan(1))
        if (IndexOf(language) == _Languages.size())
            _Languages.push_back(language);

    for (TextRow& row : std::span(rows).subspan(1)) {
        std::vector<std::string>& cells = row._Cells;
        if (cells.size() < 2 || cells.front().empty() || _Languages.empty())
            continue;
        std::vector<std::string>& texts = _Texts[cells.front()];
        // A repeated key loses its old texts, even in languages that this table lacks.
        texts.assign(_Languages.size(), {});
        for (std::size_t column = 1; column < std::min(cells.size(), header.size()); ++column)
            texts[IndexOf(header[column])] = std::move(cells[column]);
    }
}

const std::string* TextStore::Find(std::string_view key) const
{
    const auto found = _Texts.find(key);
    if (found == _Texts.end())
        return nullptr;
    const std::vector<std::string>& texts = found->second;
    const std::size_t language = IndexOf(_Language);
    // A list made before a later table added languages is shorter, hence the size check. Merge
    // gives each list at least one entry, so `front()` exists.
    return language < texts.size() && !texts[language].empty() ? &texts[language] : &texts.front();
}

std::size_t TextStore::IndexOf(std::string_view language) const
{
    return std::ranges::find(_Languages, language) - _Languages.begin();
}

} // namespace wl
