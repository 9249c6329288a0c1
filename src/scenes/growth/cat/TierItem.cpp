/*
 * Draws one promotion tier, whose number is the row number _Num, and starts its challenge.
 * SetScreen derives the row's state from the model, and a click moves the stage to the challenge
 * once the model has accepted it.
 */
#include "scenes/growth/cat/TierItem.h"

#include "model/growth/Tier.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/screen/StageUIMgr.h"

namespace wl {

WL_ELEMENT(TierItem);

void TierItem::Bind(Layout& layout)
{
    _Label = {layout["Multiple"], layout["Name"], layout["Recommend"], layout["Challenge/Caption"]};
    _Background = layout["."];
    _Emblem = layout["Emblem"];
    _Button = layout["Challenge"];
    _Lock = layout["Lock"];
    _Dot = layout["Challenge/Dot"];
    layout.OnClick("Challenge", &TierItem::Click_Challenge);
}

void TierItem::SetScreen()
{
    constexpr int Percent = 100;

    _Emblem->SetPicture(Tier::GetTexture(_Num));
    // The stored value is in hundredths of the multiple shown, so 300 reads as 3.
    _Label.Multiple->SetText(CSVMgr::GetString("Promotion_StatMultiple", Tier::GetStatValue(_Num) / Percent));
    _Label.Name->SetText(Tier::GetName(_Num));
    _Label.Name->SetColor(Palette::TierOnPaper(_Num));
    _Label.Recommend->SetText(CSVMgr::GetString("Promotion_Recommend", Tier::GetLevel(_Num)));

    const bool reached = Tier::IsReached(_Num);
    _Background->SetSprite(reached ? "card_off" : "card");
    SetLook(*_Button, ButtonLook::reward, !reached);
    _Label.Challenge->SetKey(reached ? "Completion" : "Challenge");
    // With tier 3 reached and 4 next, the lock appears from tier 5 on.
    _Lock->SetActive(!reached && !Tier::IsNext(_Num));
    _Dot->SetActive(Tier::IsRecommended(_Num));
}

void TierItem::Click_Challenge()
{
    // Has to succeed before the game state changes; a refused click ends here without a sound.
    if (!Tier::PrepareChallenge(_Num))
        return;
    PlayClick();
    StageUIMgr::Instance().SetGameState(GameState::Challenge);
}

} // namespace wl
