/// The timing game: rings appear one after another, and each must be tapped once it has shrunk onto its heart.
#pragma once

#include "scenes/stage/minigames/MiniGame.h"

namespace wl {

class TimingItem : public Component {
public:
    /// Whether a tap would hit it now.
    bool IsRipe() const;
    Node& Ring() const { return *_Ring; }

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void OnPress();

    Ref<Node> _Ring, _Glow;
};

class TimingMgr : public SingleTon<TimingMgr, MiniGame> {
public:
    /// The oldest first.
    const std::vector<Ref<TimingItem>>& GetRings() const { return _TimingItem; }
    void SuccessMission(TimingItem& item);

private:
    void SetMission() override;
    void ShowFailure() override;
    void ClearMission() override;

    Routine PlaceRings();
    void CreateNode(Vec2 position);

    std::vector<Ref<TimingItem>> _TimingItem;
};

} // namespace wl
