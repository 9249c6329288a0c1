/// Stands in for the attribution service. Events go to the log and nowhere else.
#pragma once

#include "sdk/AttributionSdk.h"

namespace wl {

class LocalAttribution : public AttributionSdk {
public:
    void Start(const Config& config) override;
    void Track(std::string_view token, const std::optional<Revenue>& revenue) override;

private:
    std::function<void(const std::string&)> _Log;
};

} // namespace wl
