/// The screen of one zodiac piece: it is enchanted here, put on or taken off, and sent to be reset.
#pragma once

#include "model/equipment/ZodiacPiece.h"
#include "scenes/core/Screen.h"

namespace wl {

class ZodiacCard;

class ZodiacEnchantMgr : public Popup<ZodiacEnchantMgr> {
public:
    /// Open, it only shows what stands, so undrawn it waits for the next drawn frame.
    ZodiacEnchantMgr() { StepOnlyWhenDrawn(UpdatePhase); }

    void Show(int id);

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void CatchUp() override { Update(); }
    void SetScreen();
    bool StepEnchant();
    void Enchant();
    void Click_Equip();
    void Click_Reset();
    void ToolTip_Cost();

    Ref<ZodiacCard> _Card;
    Ref<PriceButton> _Enchant;
    Ref<Label> _EquipCaption, _Balance;
    Ref<Sprite> _Currency;
    Ref<Node> _Reset;
    Ref<Particles> _Sparks;
    ZodiacPiece _Piece;
    Resource _Cost;
};

} // namespace wl
