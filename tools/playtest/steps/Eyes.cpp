/// The steps that look, and the values of what is on the screen.
#include "base/Format.h"
#include "engine/scene/Engine.h"
#include "model/online/CSVMgr.h"
#include "playtest/Finder.h"
#include "playtest/Tour.h"

#include <cctype>

namespace wl::playtest {
namespace {

constexpr double ExpectTimeout = 5;
constexpr double UntilTimeout = 60;
constexpr double SettleTime = 0.4;

/// A text with the numbers in it written without grouping and with a decimal point, so that a tour written with
/// "1,234.5" holds in a language that shows "1.234,5".
std::string PlainNumbers(std::string_view text, NumberMarks marks)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool inNumber = i > 0 && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
                              std::isdigit(static_cast<unsigned char>(text[i + 1]));
        if (inNumber && text[i] == marks._Thousands)
            continue;
        plain += inNumber && text[i] == marks._Decimal ? '.' : text[i];
    }
    return plain;
}

bool CompareAsWritten(const Json& value, const std::string& relation, const std::string& wanted)
{
    if (relation == "~")
        return value.AsString().find(wanted) != std::string::npos;
    const std::optional<double> left = value.TryDouble(), right = Json(wanted).TryDouble();
    if (relation == "==")
        return left && right ? left == right : value.AsString() == wanted;
    if (relation != "<" && relation != "<=" && relation != ">" && relation != ">=")
        throw Error("{} is no comparison", relation);
    return left && right && (left == right ? relation.ends_with('=') : (left < right) == relation.starts_with('<'));
}

/// What is shown holds as it stands (a remembered text, a price) or with its numbers read in the language's marks.
bool Compare(const Json& shown, const std::string& relation, const std::string& wanted)
{
    const bool negated = relation == "!=";
    const std::string asked = negated ? "==" : relation;
    const Json plain = shown.IsString() ? Json(PlainNumbers(shown.AsString(), ShownNumberMarks())) : shown;
    return (CompareAsWritten(shown, asked, wanted) ||
            CompareAsWritten(plain, asked, PlainNumbers(wanted, NumberMarks{}))) != negated;
}

void Await(Session& session, Words& words, double timeout)
{
    const Words condition = words;
    Json seen;
    const auto holds = [&] {
        words = condition;
        seen = Value::Read(session, words);
        if (seen.IsBool() && (words.AtEnd() || words.Peek() == "within"))
            return seen.AsBool();
        const std::string relation = words.Text();
        return Compare(seen, relation, words.Text());
    };
    const bool holdsNow = holds();
    if (words.Skip("within"))
        timeout = words.Duration();
    const Words rest = words;
    if (!holdsNow && !session.RunUntil(holds, timeout))
        throw Error("It is {}; open are: {}", seen.Dump(), OpenScreens());
    words = rest;
}

/// Whether the pieces of a format between its arguments all stand in the text.
bool Fits(const std::string& text, const std::string& format)
{
    size_t at = 0;
    for (size_t start = 0; start < format.size() && at != std::string::npos;) {
        const size_t open = std::min(format.find('{', start), format.size());
        at = text.find(format.substr(start, open - start), at);
        start = std::min(format.find('}', open), format.size()) + 1;
    }
    return at != std::string::npos;
}

const Step expect("expect", [](Session& session, Words& words) { Await(session, words, ExpectTimeout); });
const Step until("until", [](Session& session, Words& words) { Await(session, words, UntilTimeout); });

const Step remember("remember", [](Session& session, Words& words) {
    const std::string name = '$' + words.Text();
    const Json value = Value::Read(session, words);
    session.Memory().Set(name, value);
});

const Step print("print",
                 [](Session& session, Words& words) { fmt::print("{}\n", Value::Read(session, words).Dump()); });

const Step tree("tree", [](Session&, Words& words) {
    fmt::print("{}", DescribeTree(words.AtEnd() ? Engine::Current().Root() : GetShown(words.Text())));
});

/// It lets what has just opened come to rest, unless told "now". A key shot, told "reference", is also compared with
/// its kept picture.
const Step shot("shot", [](Session& session, Words& words) {
    const std::string name = words.Text();
    if (!words.Skip("now"))
        session.Run(SettleTime);
    session.Shot(name, words.Skip("reference"));
});

const Value shown("shown", [](Session&, Words& words) { return FindShown(words.Text()) != nullptr; });
const Value hidden("hidden", [](Session&, Words& words) { return FindShown(words.Text()) == nullptr; });
/// Whether two shown things are seen apart, neither over the other.
const Value apart("apart", [](Session&, Words& words) {
    const auto seen = [](const Node& node) { return Rect::Around(node.ScreenPosition(), node.WorldBounds().Size()); };
    const Rect first = seen(GetShown(words.Text()));
    return !first.Overlaps(seen(GetShown(words.Text())));
});
const Value scene("scene", [](Session&, Words&) { return Engine::Current().SceneName(); });
const Value quit("quit", [](Session& session, Words&) { return session.HasQuit(); });

const Value text("text", [](Session&, Words& words) {
    const Node* node = FindShown(words.Text());
    return node ? Json(ShownText(*node)) : Json();
});

const Value says("says", [](Session&, Words& words) {
    const Node* node = FindShown(words.Text());
    const std::string key = words.Text();
    return node && CSVMgr::HasString(key) && Fits(ShownText(*node), CSVMgr::GetString(key));
});

} // namespace
} // namespace wl::playtest
