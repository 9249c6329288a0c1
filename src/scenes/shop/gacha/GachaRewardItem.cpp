/*
 * Plays the reveal of one result card. SetItem fills the card and picks its tint while the cover
 * still hides it, then starts Reveal, which times the flashes and swaps the cover for the item.
 */
#include "scenes/shop/gacha/GachaRewardItem.h"

#include "model/shop/GachaDraw.h"
#include "model/shop/RandomBox.h"
#include "scenes/core/Kit.h"
#include "scenes/shop/gacha/GradedItem.h"

namespace wl {

WL_ELEMENT(GachaRewardItem);

namespace {

constexpr double PlainSeconds = 0.2;
constexpr double BlinkSeconds = 0.05;
constexpr int Blinks = 2;

} // namespace

void GachaRewardItem::Bind(Layout& layout)
{
    _Item = layout["Item"];
    _Cover = layout["Cover"];
    _Halo = layout["Halo"];
    _Flash = layout["Flash"];
}

void GachaRewardItem::SetItem(const Resource& reward)
{
    _Item->SetItem(reward);
    RandomBox::Announce(reward);
    const RareType reveal = GachaDraw::GetReveal(reward);
    const bool isRare = reveal != RareType::C;
    // A plain card needs no tint, since its halo is never switched on by Reveal.
    if (isRare) {
        _Cover->SetColor(Palette::Grade(ToInt(reveal)));
        _Halo->SetColor(Palette::Grade(ToInt(reveal)));
    }
    StartRoutine(Reveal(isRare));
}

Routine GachaRewardItem::Reveal(bool isRare)
{
    co_await Seconds(isRare ? BlinkSeconds : PlainSeconds);
    // A rare card waits 0.05 s and then blinks twice for 0.1 s each, so it opens after 0.25 s; a
    // plain one skips the loop and opens after 0.2 s.
    for (int blink = 0; isRare && blink < Blinks; ++blink) {
        _Flash->SetActive(false);
        co_await Seconds(BlinkSeconds);
        _Flash->SetActive(true);
        co_await Seconds(BlinkSeconds);
    }
    _Cover->SetActive(false);
    _Item->SetActive(true);
    _Halo->SetActive(isRare);
    // The burst goes off behind the card, so that it lights the frame and leaves the picture clear.
    if (isRare)
        Particles::Create(_Halo->GetNode(), "System/upgrade");
}

} // namespace wl
