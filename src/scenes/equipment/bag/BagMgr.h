/// The bag: five tabs of what the player owns. This is their frame, with the tabs' dots and locks; what a tab shows is
/// a BagPage.
#pragma once

#include "scenes/equipment/bag/BagPage.h"

namespace wl {

enum class BagTab { FishingRod, Artifact, Treasure, Zodiac, Inventory };

class BagMgr : public Popup<BagMgr> {
public:
    /// Opens on the tab last shown.
    void Show();
    void Hide() { Close(false); }

    /// Switches the tab and leaves the lists alone, as is right before `Show`.
    void SetSelected(BagTab tab);
    /// Switches the tab and fills it.
    void TabSelect(BagTab tab);

    template <class Page>
    Page& GetPage() const
    {
        return GetNode().Get<Page>();
    }

    /// For the screens that change equipment. `full` lists it anew; otherwise the rows in view are redrawn.
    void SetFishingRod(bool full);
    void SetArtifact(bool full);
    /// An artifact has gone into this slot of the active preset.
    void EquipArtifact(int slot);
    /// A zodiac piece has changed.
    void SetZodiac();

    /// For the pages' draw buttons.
    static void Click_Gacha();

private:
    void Bind(Layout& layout) override;
    void Awake() override;
    void Update() override;
    void SetScroll();
    void Click_Tab(BagTab tab);

    Ref<TabStrip> _Tabs;
    std::vector<Ref<BagPage>> _Pages;
    BagTab _Selected = BagTab::FishingRod;
};

} // namespace wl
