/// Sets the game up, once a launch. Its last step, the publisher platform's set-up, goes on to the title.
#pragma once

#include "engine/scene/SingleTon.h"

namespace wl {

class ReadyMgr : public SingleTon<ReadyMgr> {
private:
    void Start() override;
};

} // namespace wl
