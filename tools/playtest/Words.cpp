/*
 * Reads a step's words through one cursor: Text moves it on, and the other readers build on Text
 * and Peek. A copy of Words keeps its own place, so a caller can read the same words again.
 */
#include "playtest/Tour.h"

namespace wl::playtest {

const std::string& Words::Peek() const
{
    if (AtEnd())
        throw Error("The step needs another word");
    return _Words[_Next];
}

std::string Words::Text()
{
    // Called for its throw at the end of the words.
    Peek();
    return _Words[_Next++];
}

double Words::Number()
{
    const std::string word = Text();
    if (const std::optional<double> number = Json(word).TryDouble())
        return *number;
    throw Error("{} is no number", word);
}

double Words::Duration()
{
    const std::map<char, double> units = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    const std::string word = Text();
    if (word.empty() || !units.contains(word.back()))
        throw Error("{} is no duration", word);
    // "1.5m" becomes a Words of "1.5" alone, read as 1.5 and multiplied by 60, giving 90.
    return Words({word.substr(0, word.size() - 1)}).Number() * units.at(word.back());
}

bool Words::Skip(std::string_view word)
{
    const bool there = !AtEnd() && Peek() == word;
    _Next += there;
    return there;
}

Json Words::Columns()
{
    Json columns = Json::Object();
    while (!AtEnd() && Peek().find('=') != std::string::npos && std::isalpha(static_cast<unsigned char>(Peek()[0]))) {
        const std::string word = Text();
        // Splits at the first equals sign, so "a=b=c" sets a to "b=c".
        const size_t equals = word.find('=');
        columns.Set(word.substr(0, equals), word.substr(equals + 1));
    }
    return columns;
}

} // namespace wl::playtest
