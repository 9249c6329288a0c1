/// Spoils well-formed input in small ways, the same on every run.
#pragma once

#include "base/Json.h"

#include <random>

namespace wl {

class Mutator {
public:
    std::size_t Below(std::size_t count) { return _Random() % count; }

    /// A value of any kind, most often one that nobody expects.
    Json OddValue()
    {
        static const Json values = Json::Parse(R"([0, 1, -1, 7, 9999, 0.5, 1e300, 9007199254740993, "", "None", "NaN",
            "{0", "';--", "../..", "\u0000", "\ud55c", true, null, [], [[1]], {}])");
        return values.Items()[Below(values.Items().size())];
    }

    /// One value somewhere inside is replaced.
    Json Mutate(const Json& value)
    {
        if (value.Size() == 0 || Below(WholeOneIn) == 0)
            return OddValue();
        const std::size_t index = Below(static_cast<std::size_t>(value.Size()));
        if (value.IsObject())
            return Json(value).Set(value.Members()[index].first, Mutate(value.Members()[index].second));
        Json::ItemList items = value.Items();
        items[index] = Mutate(items[index]);
        return Json::ArrayOf(items);
    }

    /// A byte is changed, a few are lost, or the end is cut off.
    std::string Garble(std::string text)
    {
        const std::size_t at = Below(text.size());
        switch (Below(3)) {
        case 0: return text.replace(at, 1, 1, static_cast<char>(_Random()));
        case 1: return text.erase(at, 1 + Below(LongestLoss));
        default: return text.erase(at);
        }
    }

    /// As it would travel: mostly JSON with an odd value, and sometimes no JSON at all.
    std::string MutateDump(const Json& value) { return Below(4) == 0 ? Garble(value.Dump()) : Mutate(value).Dump(); }

private:
    static constexpr std::size_t WholeOneIn = 20;
    static constexpr std::size_t LongestLoss = 8;

    std::mt19937 _Random;
};

} // namespace wl
