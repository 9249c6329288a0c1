/// A colleague's way to its next transcendence: the potential that it has gathered, the price of filling the rest, and
/// what it would gain.
#pragma once

#include "scenes/growth/colleague/ColleagueTab.h"

namespace wl {

class ItemCounter;
class StatChange;

class ColleagueTransTab : public ColleagueTab {
public:
    void SetScreen() override;

private:
    void Bind(Layout& layout) override;
    void Update() override;
    void SetNotices(int transcendence);
    void SetNotice(size_t panel, std::string_view kind, std::string_view name);
    void Click_Trans();
    void Click_LatentFill();

    struct {
        Ref<Label> Potential, Transcend;
    } _Label;
    Ref<ColleaguePortrait> _NextPortrait;
    Ref<Node> _Arrow;
    Ref<StatChange> _MaxLevel;
    std::vector<Ref<Node>> _Notices;
    std::vector<Ref<Label>> _NoticeKinds, _NoticeNames;
    Ref<ProgressBar> _Slider;
    Ref<ItemCounter> _Material, _Stones;
    Ref<Node> _Cost, _Done;
    Ref<Button> _Fill, _Transcend;
};

} // namespace wl
