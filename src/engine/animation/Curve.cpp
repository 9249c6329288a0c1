/*
 * Parses the text form of a curve into keys and evaluates it at any time. `Parse` settles the
 * shape, `ReadKey` adds keys in rising order, and `FindSlopes` then prepares the slopes that `At`
 * needs for smooth curves. Each curve that comes out has at least one key, and `At` relies on
 * that.
 */
#include "engine/animation/Curve.h"

#include "base/Format.h"
#include "engine/storage/Xml.h"

#include <fmt/core.h>

#include <span>

namespace wl {

std::optional<Curve> Curve::Parse(std::string_view text)
{
    if (const std::optional<float> constant = ParseFloat(text))
        return Curve(*constant);

    const std::vector<std::string_view> all = Words(text);
    std::span<const std::string_view> words = all;
    if (words.empty())
        return std::nullopt;

    Curve curve;
    curve._Keys.clear();
    if (words[0] == "wave" && words.size() == 4) {
        const auto from = ParseFloat(words[1]), to = ParseFloat(words[2]), period = ParseFloat(words[3]);
        if (!from || !to || period.value_or(0) <= 0)
            return std::nullopt;
        curve._Shape = Shape::Wave;
        // Half a period leads from one value to the other: "wave 0.5 1 2.4" keeps 0.5 at 0 and 1
        // at 1.2.
        curve._Keys = {{0, *from}, {*period / 2, *to}};
        return curve;
    }
    if (words[0] == "linear" || words[0] == "step") {
        curve._Shape = words[0] == "linear" ? Shape::Linear : Shape::Step;
        words = words.subspan(1);
    }
    // `ReadKey` appends as it checks, and the first bad word ends the parse. A shape word without
    // keys is refused too.
    if (words.empty() || !std::ranges::all_of(words, [&](std::string_view word) { return curve.ReadKey(word); }))
        return std::nullopt;
    curve.FindSlopes();
    return curve;
}

std::optional<Curve> Curve::Read(const XmlElement& element, std::string_view attribute)
{
    const std::string* text = element.Find(attribute);
    if (!text)
        return std::nullopt;
    std::optional<Curve> curve = Parse(*text);
    if (!curve)
        element.Fail(fmt::format("{}=\"{}\" is not a curve", attribute, *text));
    return curve;
}

bool Curve::ReadKey(std::string_view word)
{
    const size_t colon = word.find(':');
    if (colon == std::string_view::npos)
        return false;
    const auto time = ParseFloat(word.substr(0, colon)), value = ParseFloat(word.substr(colon + 1));
    // Times must strictly rise, or `FindSlopes` and `At` would divide by zero.
    if (!time || !value || (!_Keys.empty() && *time <= _Keys.back()._Time))
        return false;
    _Keys.push_back({*time, *value});
    return true;
}

void Curve::FindSlopes()
{
    const auto slope = [](const Key& from, const Key& to) {
        return (to._Value - from._Value) / (to._Time - from._Time);
    };
    // The first and last key keep slope 0, which eases the ends. So does a key where the direction
    // turns or the value rests, as the product is then not above 0.
    for (size_t i = 1; i + 1 < _Keys.size(); ++i) {
        // The harmonic mean is gentle enough that the curve stays between its keys.
        const float before = slope(_Keys[i - 1], _Keys[i]), after = slope(_Keys[i], _Keys[i + 1]);
        // For "0:0 1:1 2:4" the slopes 1 and 3 give 1.5 at the middle key.
        if (before * after > 0)
            _Keys[i]._Slope = 2 * before * after / (before + after);
    }
}

float Curve::At(float time) const
{
    // The cosine makes the fraction 0 at time 0, 1 at half a period and 0 again after a whole one.
    if (_Shape == Shape::Wave)
        return Lerp(_Keys[0]._Value, _Keys[1]._Value, (1 - std::cos(Pi * time / _Keys[1]._Time)) / 2);

    // Finds the first key later than `time`, so a key counts from its own moment: "step 0:1 0.5:0"
    // is already 0 at 0.5.
    const auto next = std::ranges::upper_bound(_Keys, time, {}, &Key::_Time);
    if (next == _Keys.begin())
        return next->_Value;
    const Key& from = next[-1];
    if (next == _Keys.end() || _Shape == Shape::Step)
        return from._Value;

    const float span = next->_Time - from._Time;
    const float t = (time - from._Time) / span;
    if (_Shape == Shape::Linear)
        return Lerp(from._Value, next->_Value, t);
    // A cubic through both keys. The second term bends it to the slopes and vanishes at either
    // key: halfway through the first stretch of "0:0 1:1 2:4" it takes 0.1875 off 0.5.
    const float rest = 1 - t;
    return Lerp(from._Value, next->_Value, t * t * (3 - 2 * t)) +
           span * t * rest * (from._Slope * rest - next->_Slope * t);
}

} // namespace wl
