/// A play-through written as text, a step on each line. docs/screens.md lists the steps; the files in steps/ add them.
#pragma once

#include "base/Log.h"
#include "playtest/Session.h"

namespace wl::playtest {

/// The words of a step after its first, read from left to right. Each reader throws when there is no such word.
class Words {
public:
    explicit Words(std::vector<std::string> words) : _Words(std::move(words)) {}

    bool AtEnd() const { return _Next == _Words.size(); }
    const std::string& Peek() const;
    std::string Text();
    double Number();
    int Int() { return static_cast<int>(Number()); }
    /// "0.5s", "3m", "6h" or "2d", in seconds.
    double Duration();
    /// Takes the next word only if it is this one.
    bool Skip(std::string_view word);
    /// The "column=value" words that come next.
    Json Columns();

    template <NamedEnum E>
    E Enum()
    {
        const std::string name = Text();
        if (const std::optional<E> value = ParseEnum<E>(name))
            return *value;
        throw Error("{} is no {}", name, NamesOf(E{}).Type());
    }

private:
    std::vector<std::string> _Words;
    size_t _Next = 0;
};

/// Registers a step: `const Step tap("tap", [](Session& session, Words& words) { ... });`.
struct Step {
    /// A step that plays starts the game first, if it is not running.
    enum Kind { Plays, Prepares };
    Step(const char* name, std::function<void(Session&, Words&)> run, Kind kind = Plays);
};

/// Registers a value that `expect`, `until`, `remember` and `print` can read. One that is true or false is a whole
/// condition.
struct Value {
    Value(const char* name, std::function<Json(Session&, Words&)> read);
    static Json Read(Session& session, Words& words);
};

/// Plays the file in a data folder of its own, each launch in a new process, and tells whether it passed.
bool PlayTour(const std::filesystem::path& file, SessionOptions options);

/// Runs the steps of a file, which must not restart the game, in a session that the caller has made.
void RunSteps(Session& session, const std::filesystem::path& file);
/// Runs one step, written as in a file.
void RunStep(Session& session, const std::string& text);
/// The project's tests folder, which holds the accounts and the tours.
std::filesystem::path TestsFolder();
/// The steps that prepare an account of tests/accounts.
void PrepareAccount(Session& session, const std::string& name);

} // namespace wl::playtest
