/// Asks before the game ends. The back key opens it when no other screen is open.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

class QuitMgr : public Popup<QuitMgr> {
public:
    static constexpr std::string_view Question = "popup_text_confirm_quit";

    void Show() { Open(); }

private:
    void Bind(Layout& layout) override;
    void Click_Review();
    void Click_Accept();
};

} // namespace wl
