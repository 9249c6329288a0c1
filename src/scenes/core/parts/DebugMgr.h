/// A log on the screen, for a developer to call while hunting a fault. It is off unless its layout says `debug`.
#pragma once

#include "engine/scene/SingleTon.h"

#include <deque>

namespace wl {

class DebugMgr : public SingleTon<DebugMgr> {
public:
    /// Adds a line, and lets the oldest scroll away.
    void SetText(const std::string& text);

private:
    void Load(Attributes& attributes) override;

    bool _Debug = false;
    std::deque<std::string> _TextList;
};

} // namespace wl
