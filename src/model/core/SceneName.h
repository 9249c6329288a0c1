/*
 * Fixes the scene names that serve both as the engine's load argument and as the keys by which
 * `SystemMgr` picks music and ambience; a name absent from its music table gets the shared tune,
 * and one absent from its ambience table gets no bed.
 */
#pragma once

#include <string_view>

namespace wl {

/// The scenes of the game, as `SystemMgr::MoveScene` takes them and `SystemMgr::GetScene` gives them.
struct SceneName {
    static constexpr std::string_view Title = "Title";
    static constexpr std::string_view Stage = "Stage";
    static constexpr std::string_view Boss = "Boss";
    static constexpr std::string_view Rescue = "Rescue";
    static constexpr std::string_view Challenge = "Challenge";
    static constexpr std::string_view Lake = "Lake";
    static constexpr std::string_view Planet = "Planet";
    static constexpr std::string_view Hunt = "Hunt";
    static constexpr std::string_view Collect = "Collect";
    static constexpr std::string_view Sanctuary = "Sanctuary";
    static constexpr std::string_view Battle = "Battle";
    static constexpr std::string_view Mine = "Mine";
};

} // namespace wl
