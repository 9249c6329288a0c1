/*
 * Shows the results of a pull as a block of cards and lets the player pull again from the same
 * popup. Show starts with the rattling machine and, once open, goes through ForwardEnd to the
 * CreateItem routine, which lays the cards out; later pulls enter at ForwardEnd with new results.
 * _isLaidOut turns true only when that routine has finished, and both the controls and the
 * automatic pulls wait for it. The power hold taken with each set of results is released at the
 * same point, or on closing.
 */
#include "scenes/shop/gacha/GachaRewardMgr.h"

#include "engine/layout/LayoutLibrary.h"
#include "model/core/PowerFactor.h"
#include "model/shop/Gacha.h"
#include "model/shop/GachaDraw.h"
#include "scenes/core/Kit.h"
#include "scenes/shop/gacha/GachaLevelBar.h"
#include "scenes/shop/gacha/GachaMgr.h"
#include "scenes/shop/gacha/GachaRewardItem.h"

namespace wl {

WL_ELEMENT(GachaRewardMgr);

namespace {

constexpr int CardsPerRow = 5;
constexpr Vec2 CardStep{130, 120};
constexpr float CardHeight = 108;
constexpr float LoneCardScale = 1.8f;
// Has to outlast the reveal of a card, which takes at most 0.25 s in GachaRewardItem.
constexpr double RevealSeconds = 0.5;
/// The sheet's room for the machine and the cards: from the cards' node up to the ribbon's foot, and down to the
/// level bar's top.
constexpr float RoomAbove = 376;
constexpr float RoomBelow = 366;
constexpr float MachineHeight = 220;
/// Above this many rows the machine makes way for the cards.
constexpr int RowsUnderMachine = 3;
/// The least room that a tall block of cards leaves above and below it; it shrinks rather than crowd the bar.
constexpr float LeastMargin = 40;

// Division rounded up: 10 cards make 2 rows, 11 make 3.
int CountRows(int cards)
{
    return (cards + CardsPerRow - 1) / CardsPerRow;
}

/// Each row is centred, and so is the block of rows.
Vec2 GetCardPosition(int card, int cards)
{
    // With 7 cards, card 5 opens the second row, which holds 2: its column is -0.5 and its row
    // -0.5, so it lies at (-65, -60).
    const int row = card / CardsPerRow;
    const int inRow = std::min(CardsPerRow, cards - row * CardsPerRow);
    return Vec2(float(card % CardsPerRow) - float(inRow - 1) / 2, float(CountRows(cards) - 1) / 2 - float(row)) *
           CardStep;
}

} // namespace

void GachaRewardMgr::Bind(Layout& layout)
{
    _Obj = {layout["Rattling"], layout["Cards"], layout["Controls"], layout["Stop"], layout["Auto"]};
    _Button = {layout["Gacha10"], layout["Gacha30"]};
    _Sprite = {layout["RattlingMachine"], layout["Machine"], layout["Balance/Icon"]};
    _Balance = layout["Balance/Amount"];
    _LevelBar = layout["LevelBar"];
    _Burst = layout["Burst"];
    _Confetti = layout["Confetti"];
    layout.OnClick("Gacha10", [this] { Click_Gacha(GachaOption::Ten); });
    layout.OnClick("Gacha30", [this] { Click_Gacha(GachaOption::Thirty); });
    layout.OnClick("Auto", &GachaRewardMgr::Click_GachaAuto);
    layout.OnClick("Stop", &GachaRewardMgr::Click_StopAuto);
}

void GachaRewardMgr::SetPrice(PriceButton& button, int gachaType, int option)
{
    const Resource price = Gacha::GetResource(gachaType, option);
    button.Caption().SetText(CSVMgr::GetString("Gacha_Cnt", Gacha::GetGachaCnt(gachaType, option)));
    button.SetPrice(price);
    button.SetAvailable(price.Check(false));
}

void GachaRewardMgr::Show(int gachaType, const std::vector<Resource>& results)
{
    _GachaType = gachaType;
    _RewardArray = results;
    _PowerHold.emplace();
    // Comes before SetScreen, whose SetControls reads _isLaidOut and would otherwise show the
    // controls of the previous pull.
    Destroy_Item();
    SetScreen();
    Open([this] { ForwardEnd(); });
}

void GachaRewardMgr::SetScreen()
{
    _Obj.Auto->SetActive(_GachaType != GachaKey::Zodiac);
    _Obj.Rattling->SetActive(true);
    _Sprite.Rattling->SetPicture(Gacha::GetTexture(_GachaType));
    _Sprite.Resting->SetPicture(Gacha::GetTexture(_GachaType));
    _Sprite.Resting->SetActive(false);
    _LevelBar->Set_GachaEXP(_GachaType);
    // Ends any automatic run left from before, and draws the controls for the new gacha on the
    // way.
    SetAuto(false);
}

void GachaRewardMgr::SetControls()
{
    // By hand, the controls stay away until the cards are out; during an automatic run only the
    // stop button shows.
    _Obj.Controls->SetActive(_isLaidOut && !_isAuto);
    _Obj.Stop->SetActive(_isAuto);
    SetPrice(*_Button.Ten, _GachaType, GachaOption::Ten);
    SetPrice(*_Button.Thirty, _GachaType, GachaOption::Thirty);
    const Resource price = Gacha::GetResource(_GachaType, GachaOption::Ten);
    _Sprite.Currency->SetPicture(price.GetTexture());
    _Balance->SetText(Format("{0:n0}", price.GetCnt()));
}

void GachaRewardMgr::ForwardEnd()
{
    Destroy_Item();
    SetControls();
    _CreateItem = StartRoutine(CreateItem());
}

Routine GachaRewardMgr::CreateItem()
{
    const auto count = static_cast<int>(_RewardArray.size());
    PlaceScenery(count);
    for (int i = 0; i < count; ++i) {
        Node& card = Instantiate("Stage/GachaRewardItem", *_Obj.Cards);
        card.SetName(std::to_string(i));
        card.SetPosition(GetCardPosition(i, count));
        card.Get<GachaRewardItem>().SetItem(_RewardArray[i]);
    }
    ResourceMgr::PlayFX("GachaItem");
    // SetScreen runs only on Show, so for pulls made from this popup the bar is brought up to date
    // here.
    _LevelBar->Set_GachaEXP(_GachaType);

    co_await Seconds(RevealSeconds);
    // The hold must go before SetPower, so that the new power is announced after the cards have
    // opened.
    _PowerHold.reset();
    PowerFactor::SetPower();
    _isLaidOut = true;
    SetControls();
}

void GachaRewardMgr::PlaceScenery(int cards)
{
    const int rows = CountRows(cards);
    const bool machine = rows <= RowsUnderMachine;
    const float lone = cards == 1 ? LoneCardScale : 1;
    // The last row has no space below it, so 2 rows are 2 * 120 - 12 = 228 high. A lone card is
    // enlarged, and its block with it.
    const float block = (float(rows) * CardStep.y - (CardStep.y - CardHeight)) * lone;
    const float room = RoomAbove + RoomBelow;
    // The machine, the cards and the room around them share the sheet in even parts, so that no bare band is left;
    // with the machine gone a tall block stays centred and shrinks to keep its margins.
    const float scale = machine ? 1 : std::min(1.0f, (room - 2 * LeastMargin) / block);
    // Ten cards leave (742 - 220 - 228) / 3 = 98 above, between and below. Thirty cards are 708
    // high without the machine, shrink to 662 and keep margins of 40.
    const float gap = machine ? (room - MachineHeight - block) / 3 : (room - block * scale) / 2;
    // Measured up from the bottom of the room: for ten cards -(366 - 98 - 114) = -154.
    const float centre = -(RoomBelow - gap - block * scale / 2);
    _Obj.Rattling->SetActive(false);
    _Sprite.Resting->SetActive(machine);
    _Sprite.Resting->SetPosition({0, RoomAbove - gap - MachineHeight / 2});
    _Obj.Cards->SetScale(lone * scale);
    _Obj.Cards->SetPosition({0, centre});
    _Burst->SetPosition({0, centre});
    _Burst->Play();
    // Relies on RareType being declared in rising order; one such card among the results is
    // enough.
    if (std::ranges::any_of(_RewardArray,
                            [](const Resource& result) { return GachaDraw::GetReveal(result) >= RareType::SSR; }))
        _Confetti->Play();
}

void GachaRewardMgr::Destroy_Item()
{
    // A routine left running would mark the next cards as laid out too early.
    _CreateItem.Stop();
    _Obj.Cards->DestroyChildren();
    _isLaidOut = false;
}

bool GachaRewardMgr::Pull(int option)
{
    // The callback keeps a pointer to the popup, which works because the popup outlives the
    // scenes.
    return GachaDraw::Buy(_GachaType, option, [this](const std::vector<Resource>& results) {
        _RewardArray = results;
        _PowerHold.emplace();
        ForwardEnd();
    });
}

Routine GachaRewardMgr::AutoStep()
{
    do {
        // ForwardEnd clears _isLaidOut when new results arrive, so each turn waits until the cards
        // of the last one are out. The check after the pull ends the run as soon as another thirty
        // cannot be had, without trying a purchase that would fail.
        co_await Until([this] { return _isLaidOut; });
    } while (isActive() && Pull(GachaOption::Thirty) && GachaDraw::Check(_GachaType, GachaOption::Thirty));
    SetAuto(false);
}

void GachaRewardMgr::SetAuto(bool isAuto)
{
    _isAuto = isAuto;
    // Stopping first means that two runs never go on side by side.
    _AutoStep.Stop();
    SetControls();
    if (isAuto)
        _AutoStep = StartRoutine(AutoStep());
}

void GachaRewardMgr::Click_Gacha(int option)
{
    PlayClick();
    Pull(option);
}

void GachaRewardMgr::Click_GachaAuto()
{
    PlayClick();
    if (GachaDraw::Check(_GachaType, GachaOption::Thirty))
        SetAuto(true);
}

void GachaRewardMgr::Click_StopAuto()
{
    PlayClick();
    SetAuto(false);
}

void GachaRewardMgr::Click_Close()
{
    PlayClick();
    GachaMgr::Refresh();
    SetAuto(false);
    // The card routine would have done this, but it may not get that far.
    _PowerHold.reset();
    // Must be read before Destroy_Item, which clears the flag. If the cards were out, CreateItem
    // has already updated the power.
    if (!_isLaidOut)
        PowerFactor::SetPower();
    Destroy_Item();
    Close(false);
}

} // namespace wl
