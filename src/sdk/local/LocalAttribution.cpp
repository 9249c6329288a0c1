/*
 * Passes attribution events as text to the log callback that Start receives. Track stays silent
 * until Start has stored one; an event without revenue is logged as its bare token.
 */
#include "sdk/local/LocalAttribution.h"

#include "base/Format.h"

namespace wl {

void LocalAttribution::Start(const Config& config)
{
    _Log = config._Log;
    _Log(config._Environment == Environment::Sandbox ? "started in the sandbox" : "started");
}

void LocalAttribution::Track(std::string_view token, const std::optional<Revenue>& revenue)
{
    if (_Log)
        _Log(revenue ? Format("{0}, {1} {2}", token, revenue->_Amount, revenue->_Currency) : std::string(token));
}

} // namespace wl
