/// The cell that shows a reward or a thing anywhere in the game: its picture in the frame of its grade, its stars and
/// an amount. A tap opens its tooltip, unless the screen binds the click to something else.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Placement.h"
#include "model/core/Resource.h"

namespace wl {

class Label;
class Sprite;

class RewardItem : public Component {
public:
    void SetItem(const Resource& reward, std::string_view amountFormat = "x {0:n0}");
    const Resource& GetResource() const { return _Resource; }

    /// These go on top of what `SetItem` has drawn; the next `SetItem` resets the amount and the stars only. An
    /// amount set here takes the place of the name that `SetItem` gives an outfit.
    void SetAmount(std::string_view text);
    void SetStars(int count);
    /// Takes a plate that a screen lays in the top band and one in the foot band into those bands, while they show, so
    /// that the picture stands between them; the foot of an amount is kept clear in any case. Either may be null. A
    /// foot plate at the band's right end narrows a zodiac grade's plate at its left.
    void KeepClear(const Node* top, const Node* foot);
    /// Dims it under a tick.
    void SetReceived(bool received);
    /// Dims it under a lock.
    void SetLocked(bool locked) { _Locked->SetActive(locked); }
    void SetDot(bool on) { _Dot->SetActive(on); }
    void SetSelected(bool selected) { _Selected->SetActive(selected); }

    void OnClick();
    /// How far into the cell the row of stars reaches from its top; nothing while it has none.
    float StarsReach() const;

private:
    /// `starStep`: how far apart its stars stand in a cell of the kit's own size; a smaller cell keeps the proportion.
    void Load(Attributes& attributes) override;
    void Bind(Layout& layout) override;
    /// Shows the foot while there is an amount, shows the bands that hold marks, and fits the picture between them.
    void PlacePicture();
    /// Between bands a rod is turned flatter, as far as lets its figure, which runs along its shaft, grow nearly as
    /// large as it may in their room; `upright` is the side it has unturned.
    void PlaceRod(float roomTop, float room, float upright);
    float CaptionReach() const;

    struct {
        Ref<Label> Amount, Grade, Caption;
    } _Label;
    struct {
        Ref<Sprite> Picture, Box, GradeBox, Mark;
    } _Sprite;
    std::vector<Ref<Node>> _Stars;
    Ref<Node> _Foot, _Crown, _Band, _CaptionBand, _Zodiac, _Corner, _Received, _ReceivedBadge, _Locked, _Dot, _Selected;
    Resource _Resource;
    float _StarStep = 32;
    float _GradeBoxHeight = 0; ///< The template's, in a cell of the kit's size.
    float _TopClear = 0, _FootClear = 0;
    float _ReceivedBadgeTop = 0;  ///< The template's, with no stars above it.
    float _ReceivedBadgeLeft = 0; ///< The template's; the foot's right end keeps as far in.
    float _FootRightClear = 0;    ///< How far from the right a foot plate at the band's right end reaches.
    float _StarScale = 1;         ///< How much a row too long for the cell is shrunk.
    int _StarCount = 0;
};

} // namespace wl
