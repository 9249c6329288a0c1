// Fills the player's state from the answer of home/get, table by table in an order on which the loaders rely.
#pragma once

#include <span>
#include <string_view>

namespace wl {

class Json;

class HomeData {
public:
    /// The arrays of the answer: each is a server table's name without its "T_".
    static std::span<const std::string_view> GetOrder();

    /// A bad row is skipped with a warning. A bad "Player" row throws BadAnswer before any other table is touched.
    static void Load(const Json& data);
};

} // namespace wl
