#pragma once

#include <string>
#include <string_view>

namespace wl {

/// Makes what a stranger wrote safe inside a text with colour codes or a format: it looks the same, but no bracket or
/// brace of it means anything. A label that shows nothing else is simply `literal`.
std::string Verbatim(std::string_view text);

} // namespace wl
