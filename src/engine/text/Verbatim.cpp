/*
 * Copies the text and slips a zero-width space in after each "[", "{" and "}", which splits "[-]".
 */
#include "engine/text/Verbatim.h"

namespace wl {

std::string Verbatim(std::string_view text)
{
    constexpr std::string_view ZeroWidthSpace = "\u200B";
    std::string safe;
    for (const char c : text) {
        safe += c;
        if (c == '[' || c == '{' || c == '}')
            safe += ZeroWidthSpace;
    }
    return safe;
}

} // namespace wl
