/// Tries a skin on, be it the cat's or the rod's, and lists what it adds.
#pragma once

#include "model/core/DataType.h"
#include "model/core/Stat.h"
#include "scenes/core/Screen.h"

namespace wl {

class SkinModel;

class SkinInfoMgr : public Popup<SkinInfoMgr> {
public:
    /// With `bundle` there is a button that runs `action`, which shows the bundle's next skin.
    void Show(DataType type, int key, bool bundle = false, Action action = {});

    Stat GetStatType(int index) const { return _StatList.at(index); }
    /// For a cat skin, its gain over the base skin.
    double GetStatValue(Stat stat) const;

private:
    void Bind(Layout& layout) override;
    bool IsRod() const { return _Type == DataType::FishingRodSkin; }
    void SetScreen();
    void SetScroll();
    void Click_Next();

    struct {
        Ref<Label> Name, NoStats;
    } _Label;
    Ref<SkinModel> _Preview;
    Ref<Node> _Next;
    Ref<DynamicScroll> _List;
    Ref<Node> _Inset;
    std::vector<Stat> _StatList;
    Action _Action;
    DataType _Type = DataType::Skin;
    int _Key = 0;
};

class SkinStatItem : public DynamicScrollItem {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;

    Ref<Label> _Name, _Value;
};

} // namespace wl
