/*
 * Takes a new nickname through two requests with the player's consent between them. The first asks
 * whether the cleaned name is free; its answer opens a prompt, and accepting it sends the second,
 * which stores the name. Only an answer that matches the confirmed name renames the account and
 * refreshes the places that show it. Meanwhile the button is updated while the screen is active,
 * showing a price or a waiting time.
 */
#include "scenes/meta/profile/ChangeNameMgr.h"

#include "engine/ui/TextInput.h"
#include "model/core/ChargeItem.h"
#include "model/core/Cost.h"
#include "model/meta/Account.h"
#include "model/online/NetworkMgr.h"
#include "model/online/Nickname.h"
#include "scenes/core/Kit.h"
#include "scenes/meta/profile/MyInfoMgr.h"
#include "scenes/stage/combat/UnitCat.h"

namespace wl {

WL_ELEMENT(ChangeNameMgr);

namespace {

constexpr int TimeUnits = 3;
constexpr float WaitingAlpha = 0.5f;

} // namespace

void ChangeNameMgr::Bind(Layout& layout)
{
    _Input = layout["Input"];
    _Input->SetLimit(Nickname::MaxLength);
    _Change = layout["Change"];
    layout.OnClick("Change", &ChangeNameMgr::Click_Change);
}

void ChangeNameMgr::Awake()
{
    NetworkMgr::_OnNameFree.Connect(*this, &ChangeNameMgr::Check);
    NetworkMgr::_OnNameStored.Connect(*this, &ChangeNameMgr::Hide);
    // A restart drops the consent, so a late answer no longer matches.
    SystemMgr::_OnRestart.Connect(*this, [this] { _Confirmed.clear(); });
}

void ChangeNameMgr::Update()
{
    if (isActive())
        SetButton();
}

void ChangeNameMgr::Show()
{
    _Input->SetText("");
    SetButton();
    Open([this] {
        if (Account::CanRename())
            _Input->Focus();
    });
}

void ChangeNameMgr::SetButton()
{
    const bool ready = Account::CanRename();
    _Change->SetAvailable(ready);
    // While the button waits, the field is faded and takes no taps, since there is nothing to send a name with.
    _Input->GetNode().SetInteractive(ready);
    _Input->GetNode().SetAlpha(ready ? 1 : WaitingAlpha);
    // While the counter recharges the button says how long to wait, in words, so that the time is not read as a price.
    _Change->Caption().SetActive(ready);
    if (ready) {
        _Change->SetPrice(Cost::GetCost(Cost::Nickname));
        return;
    }
    // Trailing blanks are cut before the time goes into the sentence: "5m " becomes "5m".
    std::string wait = SystemMgr::GetTime(ChargeItem::GetRemainTime(ChargeItem::Nickname), TimeUnits);
    while (!wait.empty() && wait.back() == ' ')
        wait.pop_back();
    _Change->SetPrice(nullptr, CSVMgr::GetString("Profile_ChangeWait", wait));
}

void ChangeNameMgr::Click_Change()
{
    // The button still reports taps while it waits, so the rule is tested again here.
    if (!Account::CanRename())
        return;
    PlayClick();
    if (!Cost::GetCost(Cost::Nickname).Check(true))
        return;
    const std::string name = Nickname::Clean(_Input->Text());
    // The cleaned name is written back, so the player sees exactly what is being checked.
    _Input->SetText(name);
    if (Nickname::Check(name))
        NetworkMgr::NameCheck(name, true);
}

void ChangeNameMgr::Check(const std::string& name)
{
    const Action store = WhileAlive(*this, [this, name] {
        // The name is noted before the request goes out, since `Hide` compares the answer with it.
        _Confirmed = name;
        NetworkMgr::NameCheck(name, false);
    });
    const double price = Cost::GetCost(Cost::Nickname).GetDataValue();
    Notice::TwoButton({}, store, "Guidance", CSVMgr::GetString("Change_Nickname_msg", name, price), "cancel", "Accept");
}

void ChangeNameMgr::Hide(const std::string& name)
{
    // The exchange empties `_Confirmed` whether or not the names match, so one consent serves one
    // answer.
    if (std::exchange(_Confirmed, {}) != name)
        return;
    // The rename comes before the `Set_Name` calls, which draw the name again.
    Account::Rename(name);
    if (IsOpen())
        Close();
    MyInfoMgr::Instance().Set_Name();
    if (UnitCat* cat = UnitCat::Find())
        cat->Set_Name();
}

} // namespace wl
