/*
 * Looks up localised texts and formats them, and holds the word list that chat lines are checked
 * against. Loading texts or changing the language also refreshes the labels that carry a key, so
 * what is on screen follows without further calls. The word list is loaded apart from the texts
 * and does not depend on the language.
 */
#include "model/online/CSVMgr.h"

#include "base/Files.h"
#include "base/Log.h"
#include "engine/Application.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Label.h"
#include "model/online/CsvRow.h"
#include "model/online/TextStore.h"

#include <algorithm>

namespace wl {
namespace {

constexpr std::string_view FilterResources[] = {"FilterText", "FilterText0", "FilterText1", "FilterText2",
                                                "FilterText3"};

TextStore Texts;
std::vector<std::string> ForbiddenWords;

std::string ReadBuiltinText(std::string_view name)
{
    return ReadFile(Application::BuiltinFolder() / "CSV" / name);
}

/// A text may have a variant that speaks of tapping where the plain one speaks of clicking.
const std::string* FindText(std::string_view key)
{
    // On a touch screen the key Start is first sought as "Start Mobile", and the plain key serves
    // when there is no such text.
    const std::string* variant = Application::HasTouchScreen() ? Texts.Find(std::string(key) + " Mobile") : nullptr;
    return variant ? variant : Texts.Find(key);
}

FontRegion RegionOf(std::string_view language)
{
    constexpr std::pair<std::string_view, FontRegion> Regions[] = {
        {"Japanese", FontRegion::Japanese},
        {"ChineseSimplified", FontRegion::ChineseSimplified},
        {"ChineseTraditional", FontRegion::ChineseTraditional},
    };
    for (const auto& [name, region] : Regions)
        if (name == language)
            return region;
    // Every other language, English included, uses the Korean region.
    return FontRegion::Korean;
}

/// Indonesian groups the thousands with a point and writes a decimal comma ("1.000", "1,5"); the game's other
/// languages write "1,000" and "1.5".
NumberMarks NumberMarksOf(std::string_view language)
{
    return language == "Indonesian" ? NumberMarks{._Thousands = '.', ._Decimal = ','} : NumberMarks{};
}

/// Labels that a layout has given a key follow the texts.
void RefreshLabels()
{
    // Static, so the answer stays registered for as long as the program runs, and repeated calls
    // use the same tracker.
    static const Tracked translator;
    Label::_Translate.Answer(translator, [](const std::string& key) { return CSVMgr::GetString(key); });
    Label::RetranslateAll();
}

} // namespace

std::string CSVMgr::GetStringList(std::string_view key, FormatArgs arguments)
{
    const std::string* found = FindText(key);
    // The signal is only a report: the lookup goes on with the key as its text, which is formatted
    // like any other.
    if (!found)
        _OnMissing.Emit(key);
    const std::string_view text = found ? *found : key;
    try {
        return FormatShownList(text, arguments);
    } catch (const Error&) {
        return std::string(text);
    }
}

bool CSVMgr::HasString(std::string_view key)
{
    return FindText(key) != nullptr;
}

void CSVMgr::SetLanguage(std::string_view language)
{
    Texts.SetLanguage(language);
    Fonts::SetRegion(RegionOf(language));
    SetShownNumberMarks(NumberMarksOf(language));
    // Comes last, so that the labels are rebuilt with the new language, font region and number
    // marks together.
    RefreshLabels();
}

void CSVMgr::LoadSystemMsg()
{
    // Clearing first matters because LoadString only merges, and would leave older keys in place.
    Texts.Clear();
    LoadString(ReadBuiltinText("SystemMsg"));
}

void CSVMgr::LoadString(std::string_view csv)
{
    Texts.Merge(csv);
    RefreshLabels();
}

void CSVMgr::LoadFilter()
{
    // LoadFilterText appends, so without this a second load would hold every word twice.
    ForbiddenWords.clear();
    for (const std::string_view resource : FilterResources)
        LoadFilterText(ReadBuiltinText(resource));
}

void CSVMgr::LoadFilterText(std::string_view lines)
{
    for (std::string& line : CsvRow::Split(lines, '\n')) {
        // Files with Windows line ends leave a carriage return on each line, and a word that kept
        // it would not match normal text.
        if (line.ends_with('\r'))
            line.pop_back();
        // An empty word is found in every text, so keeping one would forbid everything.
        if (!line.empty())
            ForbiddenWords.push_back(std::move(line));
    }
}

bool CSVMgr::CheckFilter(std::string_view text)
{
    // Matches inside longer words too: a listed "cat" also catches "concatenate". An empty list
    // forbids nothing.
    return std::ranges::any_of(ForbiddenWords, [&](const std::string& word) { return text.find(word) != text.npos; });
}

} // namespace wl
