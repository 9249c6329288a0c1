/*
 * Runs the gacha tab as one scrolling list, in which a tab is merely a position. StageTabBar calls
 * Show and Hide, which restore and save the offset around each visit. ForwardEnd loads the keys
 * that the rows then look up by number, and Update keeps the dots, the end mark and the lit tab in
 * step with the list.
 */
#include "scenes/shop/gacha/GachaMgr.h"

#include "model/online/Advertise.h"
#include "model/shop/Gacha.h"
#include "model/shop/GachaDraw.h"
#include "scenes/core/Kit.h"
#include "scenes/stage/screen/StageTabBar.h"

namespace wl {

WL_ELEMENT(GachaMgr);

namespace {

enum Tab { Equipment, Skill, Guardian, LastTab = Guardian };

/// The table's tab value that all the gachas share.
constexpr int ListedTab = 0;

bool HasGift(int key)
{
    return Gacha::GetRewardable(key) || Advertise::GetWatchable(GachaDraw::GetADKey(key));
}

} // namespace

void GachaMgr::Bind(Layout& layout)
{
    _Tabs = layout["Tabs"];
    _Scroll = layout["Gachas"];
    _ListEnd = layout["ListEnd"];
    _Tabs->_OnTab = [this](int tab) {
        PlayClick();
        TabSelect(tab);
    };
}

void GachaMgr::Awake()
{
    StageTabBar::Instance().SetPage(StageTab::Gacha, {._Show = [this](bool) { Show(); }, ._Hide = [this] { Hide(); }});
}

void GachaMgr::Show()
{
    Open([this] {
        // The list is filled first, as an offset means nothing without rows.
        ForwardEnd();
        _Scroll->SetOffset(_Offset);
    });
}

void GachaMgr::Hide()
{
    // The list is empty until the panel has opened.
    if (_Scroll->MaxOffset() > 0)
        _Offset = std::clamp(_Scroll->SpringTarget(), 0.0f, _Scroll->MaxOffset());
    Close(false);
}

void GachaMgr::Refresh()
{
    if (GachaMgr* panel = Find(); panel && panel->IsOpen())
        panel->ForwardEnd();
}

void GachaMgr::ForwardEnd()
{
    // The keys must be in place before SetList, since the rows call GetKey with their number.
    _GachaList = Gacha::GetKey(ListedTab);
    _Scroll->SetList(static_cast<int>(_GachaList.size()), false);
}

void GachaMgr::TabSelect(int tab)
{
    // Spreads the three tabs evenly over the scroll range: with a MaxOffset of 600 they lead to 0,
    // 300 and 600.
    _Scroll->SpringTo(_Scroll->MaxOffset() * static_cast<float>(tab) / float{LastTab});
}

void GachaMgr::Update()
{
    if (!isActive())
        return;
    _Tabs->SetDot(Equipment, HasGift(GachaKey::FishingRod) || HasGift(GachaKey::Artifact) || HasGift(GachaKey::Zodiac));
    _Tabs->SetDot(Skill, HasGift(GachaKey::CatSkill));
    _Tabs->SetDot(Guardian, HasGift(GachaKey::Guardian));
    // The mark stands in the middle of the room after the last card, and moves with the list.
    const float window = _Scroll->GetNode().Size().y;
    const float mark = _Scroll->RowsLength() - _Scroll->EndRoom() / 2 - _Scroll->Offset();
    _ListEnd->SetActive(_Scroll->GetCnt() > 0);
    _ListEnd->SetPosition({0, window / 2 - mark});
    if (_Scroll->MaxOffset() > 0) {
        const float scrolled = Clamp01(_Scroll->SpringTarget() / _Scroll->MaxOffset());
        // The inverse of TabSelect, rounded to the nearest tab: out of 600, a target of 140 gives
        // tab 0 and 160 gives tab 1. Reading the spring's target lights a chosen tab at once.
        _Tabs->Select(static_cast<int>(std::lround(scrolled * float{LastTab})));
    }
}

} // namespace wl
