/*
 * Names a result code, falling back to its number: an unlisted -7 becomes "-7".
 */
#include "sdk/SdkResult.h"

#include <algorithm>

namespace wl {

std::string SdkResult::CodeName() const
{
    return std::ranges::count(AllOf<SdkCode>(), _Code) > 0 ? std::string(NameOf(_Code)) : std::to_string(ToInt(_Code));
}

} // namespace wl
