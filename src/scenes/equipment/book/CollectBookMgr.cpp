#include "scenes/equipment/book/CollectBookMgr.h"

#include "model/equipment/Collect.h"
#include "scenes/core/Kit.h"
#include "scenes/equipment/book/CollectBookItem.h"

namespace wl {

WL_ELEMENT(CollectBookMgr);
WL_ELEMENT(CollectInfoMgr);

void CollectBookMgr::Bind(Layout& layout)
{
    _Tabs = layout["Tabs"];
    _Tabs->_OnTab = [this](int tab) { Click_Tab(static_cast<BookTab>(tab)); };
    _List = layout["List"];
    _TallestCell = _List->CellLength();
    _Count = layout["Count"];
    _Progress = layout["Progress"];
}

void CollectBookMgr::Show()
{
    _Tabs->Select(ToInt(_Select));
    Open([this] { SetScroll(); });
}

void CollectBookMgr::Update()
{
    if (!isActive())
        return;
    for (int tab = 0; tab < _Tabs->Count(); ++tab) {
        _Tabs->SetLocked(tab, CollectBook::IsLocked(static_cast<BookTab>(tab)));
        _Tabs->SetDot(tab, CollectBook::GetRewardable(static_cast<BookTab>(tab)));
    }
    // A fish caught while the book is open shows its name, which may need more room than a question mark.
    if (_Select == BookTab::Fish && Collect::GetCollectCnt() != _Caught)
        FitCards(false);
}

void CollectBookMgr::SetScroll()
{
    _Entries = CollectBook::GetEntries(_Select);
    const int total = static_cast<int>(_Entries.size());
    const int owned = total - static_cast<int>(std::ranges::count(_Entries, BookState::Missing, &BookEntry::GetState));
    _Count->SetText(Format("({0}/{1})", owned, total));
    _Progress->SetValue(double(owned) / std::max(total, 1));
    _List->SetList(total);
    FitCards(true);
}

void CollectBookMgr::FitCards(bool reset)
{
    // Each tab's cards are as tall as the longest name that it shows needs in the player's language, so that a tab of
    // short names has no empty band under them; but no taller than the layout's card, which holds four lines.
    _Caught = Collect::GetCollectCnt();
    // A card that is too short for its picture leaves its name no room at all, which tells only part of what it
    // lacks: it is measured again once it has grown.
    constexpr int MostFittings = 3;
    for (int fitting = 0; fitting < MostFittings; ++fitting) {
        auto* probe = dynamic_cast<CollectBookItem*>(_List->GetItem(_List->FirstRow()));
        if (!probe)
            return;
        const float length = _List->CellLength();
        const float cell = std::min(length + std::ceil(probe->RoomToAdd(_Entries)), _TallestCell);
        if (cell == length)
            return;
        _List->SetCellLength(cell);
        _List->SetList(_List->GetCnt(), reset);
        if (cell < length)
            return;
    }
}

void CollectBookMgr::Click_Tab(BookTab tab)
{
    if (CollectBook::IsLocked(tab)) {
        PlayLocked();
        Notice::Toast(CollectBook::GetLockText(tab));
        return;
    }
    PlayClick();
    _Select = tab;
    _Tabs->Select(ToInt(tab));
    SetScroll();
}

void CollectInfoMgr::Bind(Layout& layout)
{
    _Name = layout["Name"];
    _Description = layout["Description"];
    _Texture = layout["Picture"];
}

void CollectInfoMgr::Show(const std::string& species)
{
    _Name->SetText(Collect::GetName(species));
    _Description->SetText(Collect::GetDesc(species));
    _Texture->SetPicture(ResourceMgr::GetTexture("Fish", species));
    Open();
}

} // namespace wl
