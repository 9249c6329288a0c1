/*
 * Holds what the hub's pages share: the entrance, an optional sweep button, their ticket price and
 * the way into the mode. SetMode must come first, since _Mode is used without a null check.
 * Derived pages may choose _Stage and override GetChapter, and both entry and time limit follow
 * them.
 */
#include "scenes/modes/hub/ModePage.h"

#include "model/core/Player.h"
#include "model/modes/ExploreMode.h"
#include "model/stage/Boss.h"
#include "model/stage/Stage.h"
#include "scenes/core/Kit.h"
#include "scenes/modes/hub/SweepMgr.h"
#include "scenes/stage/screen/StageUIMgr.h"

namespace wl {

// The shared buttons are bound here, so that a derived page can write its own Bind without calling
// a base version.
void ModePage::BeforeBind(Attributes&, Layout& layout)
{
    _Entrance = layout["Buttons/Entrance"];
    layout.OnClick("Buttons/Entrance", &ModePage::Click_Entrance);
    _Sweep = layout.Optional("Buttons/Sweep");
    if (_Sweep)
        layout.OnClick("Buttons/Sweep", &ModePage::Click_Sweep);
}

int ModePage::GetChapter() const
{
    return _Mode->_Chapter;
}

std::string ModePage::GetLimitText() const
{
    return CSVMgr::GetString("LimitTime", Boss::GetTime(Stage::GetBossKey(GetChapter(), _Stage)));
}

void ModePage::SetTicket()
{
    // Tickets held stand over a fixed 1: two tickets read "(2/1)". The cast drops any fraction.
    const std::string count = fmt::format("({}/1)", static_cast<int>(Item::GetValue(_Mode->_Ticket)));
    const bool canPay = _Mode->GetCost().Check(false);
    _Entrance->SetPrice(Item::GetTexture(_Mode->_Ticket), count);
    _Entrance->SetAvailable(canPay);
    if (_Sweep) {
        _Sweep->SetPrice(Item::GetTexture(_Mode->_Ticket), count);
        // Sweeping needs a stage besides the ticket. The test is whether the optional holds one,
        // so stage 0 counts as well.
        _Sweep->SetAvailable(canPay && _Mode->GetSweepStage());
    }
}

void ModePage::Click_Entrance()
{
    PlayClick();
    if (_Mode->GetCost().Check(true))
        Enter();
}

void ModePage::Enter()
{
    // Chapter and stage are stored before the scene index changes, so that they are in place for
    // the new scene. GetChapter is virtual, which lets the battle enter the chapter of its day.
    Player::SetNext(GetChapter(), _Stage, false);
    StageUIMgr::Instance().SetGameState(_Mode->_State);
    SystemMgr::SetSceneIDX(_Mode->_Page);
}

void ModePage::Click_Sweep()
{
    PlayClick();
    if (!_Mode->GetCost().Check(true))
        return;
    if (const std::optional<int> stage = _Mode->GetSweepStage())
        SweepMgr::Instance().Show(*_Mode, *stage);
    else
        Notice::ToastKey(_Mode->_Page == ExplorePage::Sanctuary ? "NoSweeped02" : "NoSweeped01");
}

} // namespace wl
