/*
 * Turns numbers, durations and stats into the texts shown to the player, and rolls stat values at
 * the precision of the stat. `StatString` puts a colour and, for most stats, a percent sign around
 * `GetDoubleString`, which gets its digits from `Abbreviate` and its letters from `GetCode`.
 * Durations first become whole milliseconds in `ToSpan`, so that the units divide exactly.
 */
#include "model/core/SystemMgr.h"

#include "base/Format.h"
#include "engine/Random.h"
#include "model/online/CSVMgr.h"

#include <algorithm>

namespace wl {

namespace {

using namespace std::chrono;

/// Ties go to the even neighbour.
double RoundTo(double value, int decimals)
{
    const double scale = std::pow(10, decimals);
    return std::nearbyint(value * scale) / scale;
}

milliseconds ToSpan(double secondCnt)
{
    constexpr double longest = 1e15;
    // Clamped before the conversion: 1e15 seconds are 1e18 milliseconds, which still fit 64 bits,
    // while a larger value could overflow `llround`.
    return milliseconds(std::llround(std::clamp(secondCnt, -longest, longest) * 1000));
}

// Works on the size and puts the sign back at the end: -1500 has power 1 and reads "-1.5A".
// Infinity is held at the largest double, so the logarithm stays finite.
std::string Abbreviate(double input, bool round)
{
    constexpr int digitsPerCode = 3;
    const double sign = input < 0 ? -1 : 1;
    const double size = std::min(std::abs(input), std::numeric_limits<double>::max());
    int power = size < 1 ? 0 : static_cast<int>(std::log10(size)) / digitsPerCode;
    // Just below a power of ten the logarithm may round up, yet 999,999,999,999,999 is still counted in D.
    if (power > 0 && size < std::pow(10, power * digitsPerCode))
        --power;
    // `round` cuts the fraction off here, so 999.9 reads "999".
    if (power == 0)
        return ToText(sign * (round ? std::trunc(size) : RoundTo(size, 2)));
    // The code is chosen before rounding, so 999,999 reads "1000A".
    return ToText(sign * RoundTo(size / std::pow(10, power * digitsPerCode), 2)) + SystemMgr::GetCode(power);
}

} // namespace

std::string SystemMgr::GetDoubleString(double input, bool round)
{
    // Screens ask for the same number frame after frame.
    static struct {
        double _Input = 0;
        bool _Round = false;
        std::string _Text;
    } last;

    if (input == 0 || std::isnan(input))
        return "0";
    // The cached text keeps its point, and the mark is swapped in a copy, so a change of language
    // needs no new entry. The initial empty text is never returned, because an input of 0 has
    // already left above.
    if (input != last._Input || round != last._Round)
        last = {input, round, Abbreviate(input, round)};
    // The number is shown, so its decimal mark is the language's: "1,5A" in Indonesian.
    const char mark = ShownNumberMarks()._Decimal;
    if (mark == '.')
        return last._Text;
    std::string text = last._Text;
    std::ranges::replace(text, '.', mark);
    return text;
}

std::string SystemMgr::GetCode(int length)
{
    constexpr int letters = 26;
    std::string code;
    // There is no letter for zero, hence the `- 1` in both places: 26 gives "Z", and 27 gives "A"
    // and then a second "A" in front. Zero and below give an empty code.
    for (; length > 0; length = (length - 1) / letters)
        code.insert(code.begin(), static_cast<char>('A' + (length - 1) % letters));
    return code;
}

std::string SystemMgr::GetTime(double seconds, int cnt)
{
    const milliseconds span = ToSpan(seconds);
    if (span < 0ms)
        return {};

    std::string text;
    int shown = 0;
    // A unit of zero is left out and does not count towards `cnt`. One hour with `cnt` 2 thus
    // shows the hour and then "0" seconds, which are written even when zero.
    const auto append = [&](std::int64_t amount, std::string_view unit) {
        if (amount == 0)
            return;
        text += Format("{0}{1} ", amount, CSVMgr::GetString(unit));
        ++shown;
    };
    append(span / 24h, "Day");
    if (shown < cnt)
        append(span % 24h / 1h, "Hour");
    if (shown < cnt)
        append(span % 1h / 1min, "Min");
    if (shown < cnt)
        text += Format("{0}{1}", span % 1min / 1s, CSVMgr::GetString("Sec"));
    return text;
}

std::string SystemMgr::GetTimeSec(double seconds)
{
    const milliseconds span = ToSpan(std::abs(seconds));
    // Tenths are cut, not rounded, and whole minutes drop out: 5.38 reads "5.3", and so does
    // 65.38.
    return Format("{0}{1}{2}", span % 1min / 1s, std::string(1, ShownNumberMarks()._Decimal), span % 1s / 100ms);
}

std::string SystemMgr::StatString(Stat stat, double value, std::string_view color, bool trans)
{
    const std::string prefix(color);
    switch (stat) {
    case Stat::atk:
    case Stat::hp:
    case Stat::hp_gen: return prefix + (trans ? GetDoubleString(value, true) : ToText(value, "0.##"));
    case Stat::acc:
    case Stat::pen:
    case Stat::eva: return prefix + GetDoubleString(value, false);
    default: return prefix + GetDoubleString(value, false) + "%";
    }
}

double SystemMgr::StatRandom(Stat stat, float minValue, float maxValue)
{
    switch (stat) {
    case Stat::atk_spd:
    case Stat::cri_chan: return RoundTo(Random::Range(minValue, maxValue), 1);
    case Stat::enemy_hp_dec:
    case Stat::eqg_cost_dec:
    case Stat::upg_cost_dec: return RoundTo(Random::Range(minValue, maxValue), 2);
    // The upper end of the whole-number range is exclusive, hence the `+ 1`: limits of 3 and 7
    // draw from 3 to 7.
    default: return Random::Range(static_cast<int>(minValue), static_cast<int>(maxValue) + 1);
    }
}

} // namespace wl
