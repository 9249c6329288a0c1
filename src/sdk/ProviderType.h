#pragma once

namespace wl {

/// What a player's account can be linked to. The numbers are the publisher platform's.
enum class ProviderType { Guest = 0, Facebook = 2, Google = 3, GameCenter = 8, Apple = 9 };

} // namespace wl
