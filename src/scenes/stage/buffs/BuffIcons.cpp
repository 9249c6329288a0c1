/*
 * Keeps a fixed set of icons in step with the keys from `Buff::GetBuff`. `SetBuffItem` runs when a
 * buff is gained, and from `Update` when the polled list differs from the saved one, which is how
 * an expiry shows. Between such changes only the times are redrawn.
 */
#include "scenes/stage/buffs/BuffIcons.h"

#include "model/core/PowerFactor.h"
#include "model/stage/Buff.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/buffs/BuffListMgr.h"

namespace wl {
namespace {

/// A buff that never ends, in an icon too small for the word.
constexpr std::string_view ForeverMark = "∞";

} // namespace

WL_ELEMENT(BuffShowItem);
WL_ELEMENT(BuffIcons);

void BuffShowItem::Bind(Layout& layout)
{
    _Icon = layout["Icon"];
    _TimeLeft = layout["TimeLeft"];
    layout.OnClick(".", &BuffShowItem::OnClick);
}

void BuffShowItem::SetItem(int key)
{
    _BuffKey = key;
    _Icon->SetPicture(Buff::GetTexture(key, Buff::StageIcon));
    // Another buff may have the same seconds left; forgetting the last value makes `DrawTime` set
    // the text anyway.
    _Seconds.Forget();
    DrawTime();
}

void BuffShowItem::DrawTime()
{
    // The cast drops the fraction: 12.9 and 12.1 both count as 12, so the label is set once for
    // them.
    if (_Seconds.ChangesTo(static_cast<std::int64_t>(Buff::GetBuffTime(_BuffKey))))
        _TimeLeft->SetText(Buff::GetTime(_BuffKey) == 0 ? std::string(ForeverMark) : GetBuffTimeText(_BuffKey, 1));
}

void BuffShowItem::OnClick()
{
    PlayClick();
    BuffListMgr::Instance().Show();
}

void BuffIcons::Bind(Layout& layout)
{
    _BuffItem = layout.All("Active");
}

void BuffIcons::Awake()
{
    Buff::_OnGained.Connect(*this, &BuffIcons::SetBuffItem);
}

void BuffIcons::Update()
{
    if (!_Countdown.IsDue())
        return;
    if (_BuffList != Buff::GetBuff())
        SetBuffItem();
    for (const Ref<BuffShowItem>& icon : _BuffItem)
        if (icon->IsActive())
            icon->DrawTime();
}

void BuffIcons::SetBuffItem()
{
    _BuffList = Buff::GetBuff();
    // With three icons and five buffs the first three show; with one buff the other two icons are
    // hidden.
    for (size_t i = 0; i < _BuffItem.size(); ++i) {
        _BuffItem[i]->SetActive(i < _BuffList.size());
        if (i < _BuffList.size())
            _BuffItem[i]->SetItem(_BuffList[i]);
    }
    PowerFactor::SetPower();
}

} // namespace wl
