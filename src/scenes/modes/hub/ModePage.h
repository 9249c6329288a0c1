/// Base of a page of the explore hub: the stage that it shows, and the buttons that enter and sweep its mode.
#pragma once

#include "scenes/core/Screen.h"

namespace wl {

struct ExploreMode;

class ModePage : public Component {
public:
    void SetMode(const ExploreMode& mode) { _Mode = &mode; }
    virtual int GetChapter() const;
    /// Fills it as its tab is selected.
    virtual void SetScreen() = 0;
    virtual void SetTicket();

protected:
    void BeforeBind(Attributes& attributes, Layout& layout) override;
    /// Enters the mode, if the player has its ticket. Nothing is paid yet.
    virtual void Click_Entrance();
    void Enter();
    /// The text of the shown stage's time limit.
    std::string GetLimitText() const;

    const ExploreMode* _Mode = nullptr;
    int _Stage = 0;
    Ref<PriceButton> _Entrance;

private:
    void Click_Sweep();

    Ref<PriceButton> _Sweep; ///< Only if the mode can be swept.
};

} // namespace wl
