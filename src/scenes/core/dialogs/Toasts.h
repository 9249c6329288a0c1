/// Short messages that come and go by themselves, and take no presses. Rules raise them through `Notice`.
#pragma once

#include "engine/scene/NodeRefs.h"
#include "scenes/core/Screen.h"

namespace wl {

class Toast : public PopupBase {
public:
    /// How long it stays after it was last shown; a long message stays longer.
    static constexpr double Stay = 2;

protected:
    void OpenFor(double seconds);
};

/// A new message replaces the one that shows, and starts from the beginning. It stands under the dialog in front, or
/// over its paper's foot clear of its buttons, where it reads as said by that dialog, or just above its title where the
/// foot would hide some of what it says; just under the tabs of a page when one of them was tapped; otherwise over the
/// stage above the page in front, clear of the cat and the plates beside it, or, where they leave no room, on the page
/// where it shows nothing; it leaves early when the dialog or screen that it was raised over changes.
class ToastMgr : public SingleTon<ToastMgr, Toast> {
public:
    void Show(const std::string& message);
    const Node& Pill() const { return *_Pill; }
    /// A message over the stage keeps clear of `node` while it shows. It is let go when destroyed.
    static void KeepClear(Node& node);
    /// While `cover` shows, it hides what stands under its layer, which a message then need not keep clear of. It is
    /// let go when destroyed.
    static void HidesBelow(Node& cover);
    /// Where what a message keeps clear of is seen, with a margin.
    static std::vector<Rect> KeptClear();

private:
    void Bind(Layout& layout) override;
    void Awake() override;
    void Update() override;

    void Place();

    Ref<Label> _Label;
    Ref<Node> _Lane, _Pill;
    /// As wide as its layout makes it, unless it is narrowed to find room.
    float _LaneWidth = 0;
    /// What was in front when it was raised; nothing until it has been seen once.
    struct Front {
        Ref<PopupBase> Sheet, Paper, Popup;
        bool operator==(const Front&) const = default;
    };
    std::optional<Front> _Front;
    /// Whether the guide's notice showed when it was placed.
    bool _ByNotice = false;
    /// Where it stood under the tabs whose tap raised it: placed again, it stays there, by what it answers.
    std::optional<float> _UnderTabs;
    static inline NodeRefs _KeepClear, _Covers;
};

/// Announces a feature that has just opened.
class GuideToastMgr : public SingleTon<GuideToastMgr, Toast> {
public:
    void Show(const std::string& message);
    const Node& Plate() const { return *_Plate; }
    /// Where its plate stands once it has opened: it hangs from its spot, whatever the zoom it opens with.
    Rect Settled() const;

private:
    void Bind(Layout& layout) override;
    void Awake() override;

    Ref<Label> _Label;
    Ref<Node> _Spot, _Plate;
    Vec2 _Water{0}; ///< Where it stands over the stage, as laid out.
    float _WaterWidth = 0;
};

/// Shows the combat power and how it has just changed: beside the front dialog, or else over the stage's own power,
/// and only once a story that is being told has ended.
class PowerToastMgr : public SingleTon<PowerToastMgr, Toast> {
public:
    void Show(double power, double change);
    const Node& Pill() const { return *_Pill; }
    /// While the guide's `paw` points across the stage's own power, the pill stands just above it, or waits unseen
    /// where the guide's notice or a message stands there. It is let go when destroyed.
    static void GivesWayTo(Node& paw);

private:
    void Bind(Layout& layout) override;
    void Awake() override;
    void Update() override;

    void Place();
    void Settle();

    Ref<Node> _Pill;
    bool _Held = false;
    /// A dialog leaves it no clear place: it waits unseen for room, and then shows for its whole time.
    bool _Waiting = false;
    /// It stands above the guide's paw, where the guide's notice may come after it.
    bool _AbovePaw = false;
    /// The scene, the dialog in front and the page in front that it was placed for.
    std::string _PlacedIn;
    Ref<PopupBase> _PlacedBy, _PlacedOver;

    struct {
        Ref<Label> Power, Change;
    } _Label;
    Ref<Tween> _LabelTween;
    static inline NodeRefs _Paws;
};

} // namespace wl
