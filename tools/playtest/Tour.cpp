/*
 * Plays scripts in which each line names a step and its arguments. ReadLines flattens a file and
 * its includes into one list, PlayLines takes the lines in turn, and RunLine finds the step in a
 * table that the Step constructors fill; Value keeps a like table of what can be read. The
 * session's memory holds the index of the next line, so a tour goes on behind a restart.
 */
#include "playtest/Tour.h"

#include "base/Files.h"
#include "playtest/Launches.h"

#include <iomanip>
#include <map>
#include <sstream>

namespace wl::playtest {
namespace {

struct Line {
    std::string _Place;
    std::string _Text;
    std::vector<std::string> _Words;
};

struct StepEntry {
    std::function<void(Session&, Words&)> _Run;
    Step::Kind _Kind;
};

auto& Steps()
{
    // Built at the first call, so a Step at namespace scope in another source file can register
    // before main, in whatever order the files are initialised.
    static std::map<std::string, StepEntry> steps;
    return steps;
}

auto& Values()
{
    static std::map<std::string, std::function<Json(Session&, Words&)>> values;
    return values;
}

Line ParseLine(std::string place, const std::string& text)
{
    Line line{std::move(place), text};
    std::istringstream words(text);
    // A # opens a comment only where a word would start: tap "Shop/Buy now" # first gives the
    // words tap and Shop/Buy now, while a#b stays one word.
    for (std::string word; words >> std::ws && words.peek() != '#' && words >> std::quoted(word);)
        line._Words.push_back(word);
    return line;
}

std::vector<Line> ReadLines(const std::filesystem::path& file)
{
    std::vector<Line> lines;
    std::istringstream all(ReadFile(file));
    int number = 0;
    for (std::string text; std::getline(all, text);) {
        Line line = ParseLine(fmt::format("{}:{}", file.string(), ++number), text);
        // The included lines take the place of this one and keep their own file and number for
        // errors. Their path starts from the folder of the including file.
        if (line._Words.size() == 2 && line._Words[0] == "include")
            std::ranges::move(ReadLines(file.parent_path() / line._Words[1]), std::back_inserter(lines));
        else if (!line._Words.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

Words ArgumentsOf(const Line& line, Session& session)
{
    std::vector<std::string> words(line._Words.begin() + 1, line._Words.end());
    for (std::string& word : words) {
        if (!word.starts_with('$'))
            continue;
        if (!session.Memory().Has(word))
            throw Error("Nothing was remembered as {}", word);
        // Looked up when the line runs, not when it is read, so an earlier step can have set it.
        // The $ is part of the key.
        word = session.Memory()[word].AsString();
    }
    return Words(std::move(words));
}

void StartIfNeeded(Session& session)
{
    if (session.IsLaunched())
        return;
    session.Launch();
    if (session.HasPreparedAccount())
        session.PlayToStage();
}

void RunLine(const Line& line, Session& session)
{
    try {
        const auto step = Steps().find(line._Words.front());
        if (step == Steps().end())
            throw Error("There is no such step");
        if (step->second._Kind == Step::Plays)
            StartIfNeeded(session);
        Words words = ArgumentsOf(line, session);
        step->second._Run(session, words);
        if (!words.AtEnd())
            throw Error("The word {} is too many", words.Peek());
    } catch (const std::exception& error) {
        throw Error("{}: {}\n    {}", line._Place, line._Text, error.what());
    }
}

/// Plays on from where the launch before stopped, up to the end or the next restart.
Launch PlayLines(const std::vector<Line>& lines, Session& session)
{
    for (int next = session.Memory()["Line"].AsInt(); next < std::ssize(lines); ++next) {
        // Moved on before the step runs: a restart at index 4 leaves 5 in the memory, so the next
        // launch begins behind it instead of restarting again.
        session.Memory().Set("Line", next + 1);
        RunLine(lines[next], session);
        if (lines[next]._Words.front() == "restart")
            return Launch::Again;
    }
    if (session.IsLaunched())
        session.Frame(); // For what the last step has logged.
    // The count lives in the memory too, so faults from before a restart still fail the tour here.
    if (session.ShotFaults() > 0)
        throw Error("The shots have {} faults", session.ShotFaults());
    return Launch::Last;
}

} // namespace

Step::Step(const char* name, std::function<void(Session&, Words&)> run, Kind kind)
{
    if (!Steps().emplace(name, StepEntry{std::move(run), kind}).second)
        throw Error("There are two steps named {}", name);
}

Value::Value(const char* name, std::function<Json(Session&, Words&)> read)
{
    if (!Values().emplace(name, std::move(read)).second)
        throw Error("There are two values named {}", name);
}

// Takes the name and then the value's own arguments from the same words, leaving the rest to the
// calling step.
Json Value::Read(Session& session, Words& words)
{
    const std::string name = words.Text();
    const auto value = Values().find(name);
    if (value == Values().end())
        throw Error("There is no value {}", name);
    session.CatchUp();
    return value->second(session, words);
}

bool PlayTour(const std::filesystem::path& file, SessionOptions options)
{
    const std::vector<Line> lines = ReadLines(file);
    // Another language or seed can change the pictures, so the stored ones serve by default only
    // for these two.
    if (options._References.empty() && options._Language == "English" && options._Seed == 1)
        options._References = TestsFolder() / "tours" / "reference";
    return PlayLaunches(std::move(options), [&](Session& session) { return PlayLines(lines, session); });
}

void RunSteps(Session& session, const std::filesystem::path& file)
{
    for (const Line& line : ReadLines(file))
        RunLine(line, session);
}

void RunStep(Session& session, const std::string& text)
{
    if (const Line line = ParseLine("step", text); !line._Words.empty())
        RunLine(line, session);
}

std::filesystem::path TestsFolder()
{
    return WL_TESTS;
}

void PrepareAccount(Session& session, const std::string& name)
{
    // Comes first, so that a step that plays finds a prepared account and goes on to the stage.
    session.CreateAccount("Whiskers");
    RunSteps(session, TestsFolder() / "accounts" / (name + ".tour"));
}

} // namespace wl::playtest
