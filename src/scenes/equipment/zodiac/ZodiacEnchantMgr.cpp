/*
 * Runs the enchanting of one piece, held in `_Piece` from Show onward. SetScreen derives the cost,
 * the card and the buttons from it, and runs again after an enchant, because price and limit
 * depend on the piece's state. Update refreshes only what may change meanwhile: the balance and
 * whether the button can be used. Equipping acts on the piece here, while a reset is handed on to
 * ZodiacResetMgr.
 */
#include "scenes/equipment/zodiac/ZodiacEnchantMgr.h"

#include "model/equipment/Zodiac.h"
#include "scenes/core/Kit.h"
#include "scenes/core/dialogs/ToolTipMgr.h"
#include "scenes/equipment/bag/BagMgr.h"
#include "scenes/equipment/zodiac/ZodiacCard.h"
#include "scenes/equipment/zodiac/ZodiacResetMgr.h"

namespace wl {

WL_ELEMENT(ZodiacEnchantMgr);

void ZodiacEnchantMgr::Bind(Layout& layout)
{
    _Card = layout["Card"];
    _Sparks = layout["Card/Sparks"];
    _Enchant = layout["Enchant"];
    _EquipCaption = layout["Equip/Caption"];
    _Balance = layout["Wallet/Amount"];
    _Currency = layout["Wallet/Icon"];
    _Reset = layout["Reset"];
    layout.OnClick("Equip", &ZodiacEnchantMgr::Click_Equip);
    layout.OnClick("Reset", &ZodiacEnchantMgr::Click_Reset);
    layout.OnClick("Wallet", &ZodiacEnchantMgr::ToolTip_Cost);
    // A successful step redraws this screen alone; the bag is left to the last callback.
    HoldRepeat::Bind(
        layout, "Enchant", [this] { return StepEnchant(); }, {}, [] { BagMgr::Instance().SetZodiac(); });
}

void ZodiacEnchantMgr::Show(int id)
{
    _Piece = ZodiacPiece(id);
    SetScreen();
    Open();
}

void ZodiacEnchantMgr::Update()
{
    if (!IsOpen())
        return;
    // GetCnt is what the player holds of the currency, while GetDataValue, used for the button, is
    // the price.
    _Balance->SetText(SystemMgr::GetDoubleString(_Cost.GetCnt(), true));
    _Enchant->SetAvailable(!_Piece.IsMaxEnchant() && _Cost.Check(false));
}

void ZodiacEnchantMgr::SetScreen()
{
    // The cost comes first, since the wallet's icon and the button's price are read from it.
    _Cost = Zodiac::GetEnchantCost(_Piece.GetID());
    _Card->SetPiece(_Piece.GetID());
    _Currency->SetPicture(_Cost.GetTexture());
    _EquipCaption->SetKey(_Piece.IsEquipped() ? "UI_EquipOff" : "UI_Equip");
    // Either kind of reset is enough, as the reset screen picks the tab that it can open with.
    _Reset->SetActive(_Piece.CanReset(ZodiacReset::Level) || _Piece.CanReset(ZodiacReset::Grade));

    _Enchant->Caption().SetActive(!_Piece.IsMaxEnchant());
    if (_Piece.IsMaxEnchant())
        _Enchant->SetPrice(nullptr, CSVMgr::GetString("Max"));
    else
        _Enchant->SetPrice(_Cost.GetTexture(), SystemMgr::GetDoubleString(_Cost.GetDataValue(), true));
}

bool ZodiacEnchantMgr::StepEnchant()
{
    PlayClick();
    if (_Piece.IsMaxEnchant())
        BagMgr::Instance().SetZodiac();
    // The result goes back to HoldRepeat; the redraw waits for the callback, which is bound to
    // this screen's life because it touches its members.
    return _Piece.Enchant(_Cost, WhileAlive(*this, [this] { Enchant(); }));
}

void ZodiacEnchantMgr::Enchant()
{
    SetScreen();
    _Sparks->Play();
}

void ZodiacEnchantMgr::Click_Equip()
{
    PlayClick();
    _Piece.ToggleEquip();
    // Comes after the toggle, so that the bag reads the new state.
    BagMgr::Instance().SetZodiac();
    Close();
}

void ZodiacEnchantMgr::Click_Reset()
{
    PlayClick();
    ZodiacResetMgr::Instance().Show(_Piece.GetID());
}

void ZodiacEnchantMgr::ToolTip_Cost()
{
    ToolTipMgr::ShowAt(_Currency->GetNode(), _Cost);
}

} // namespace wl
