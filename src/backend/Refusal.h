/// How a request is turned down, and the checked reading of its members. A refused request changes nothing.
#pragma once

#include "base/Json.h"

#include <stdexcept>

namespace wl::backend {

class Refusal : public std::runtime_error {
public:
    /// The reason goes into the answer and the log, so it never quotes a token.
    static Refusal Malformed(const std::string& reason) { return {"Server_BadRequest", reason}; }
    static Refusal NotSignedIn() { return {"Server_NotSignedIn", "not signed in"}; }

    /// The answer's error block. "Code" is a key of the game's texts.
    Json ToJson() const;

private:
    Refusal(const char* code, const std::string& reason) : std::runtime_error(reason), _Code(code) {}

    const char* _Code;
};

/// Each refuses the request when the member is missing or of another kind.
int RequireInt(const Json& object, std::string_view member);
std::int64_t RequireLong(const Json& object, std::string_view member);
double RequireDouble(const Json& object, std::string_view member);
/// A short text, which may be empty.
std::string RequireText(const Json& object, std::string_view member);
const Json& RequireArray(const Json& object, std::string_view member);

} // namespace wl::backend
