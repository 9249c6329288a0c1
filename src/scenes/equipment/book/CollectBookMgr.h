/// The collection book, and the card of a fish in it. The book reopens on the tab last shown.
#pragma once

#include "model/equipment/CollectBook.h"
#include "scenes/core/Screen.h"

namespace wl {

class CollectBookMgr : public Popup<CollectBookMgr> {
public:
    /// Open, it only shows what stands, so undrawn it waits for the next drawn frame.
    CollectBookMgr() { StepOnlyWhenDrawn(UpdatePhase); }

    void Show();
    const BookEntry& GetEntry(int num) const { return _Entries.at(num); }

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void CatchUp() override { Update(); }
    void SetScroll();
    void FitCards(bool reset);
    void Click_Tab(BookTab tab);

    Ref<TabStrip> _Tabs;
    Ref<DynamicScroll> _List;
    float _TallestCell = 0; ///< The layout's card, whose name room holds four lines.
    int _Caught = 0;        ///< Fish caught when the cards were last fitted.
    Ref<Label> _Count;
    Ref<ProgressBar> _Progress;
    BookTab _Select = BookTab::FishingRod;
    std::vector<BookEntry> _Entries; ///< They keep their order until a tab is filled again.
};

class CollectInfoMgr : public Popup<CollectInfoMgr> {
public:
    void Show(const std::string& species);

private:
    void Bind(Layout& layout) override;

    Ref<Label> _Name, _Description;
    Ref<Sprite> _Texture;
};

} // namespace wl
