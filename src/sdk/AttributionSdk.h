/// All that the game needs of an install-attribution service.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace wl {

class AttributionSdk {
public:
    enum class Environment { Sandbox, Production };

    struct Config {
        std::string _AppToken;
        Environment _Environment;
        /// Gets the SDK's verbose log and its reports of what was tracked or failed, on any thread.
        std::function<void(const std::string&)> _Log;
    };

    struct Revenue {
        double _Amount;
        std::string _Currency;
    };

    virtual ~AttributionSdk() = default;
    virtual void Start(const Config& config) = 0;
    virtual void Track(std::string_view token, const std::optional<Revenue>& revenue) = 0;
};

} // namespace wl
