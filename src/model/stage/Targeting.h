// Which of the fighters within a skill's reach it strikes, and in what order.
#pragma once

#include <string>
#include <vector>

namespace wl::Targeting {

struct Candidate {
    std::string _Key;
    double _HP;
    double _MaxHP;
};

/// The places of the chosen among the candidates. Equals keep their order.
std::vector<int> Choose(int skill, const std::vector<Candidate>& candidates);

} // namespace wl::Targeting
