/// What is on the screen at one moment: every visible widget, back to front. Drawing, hit tests and the play-test's
/// audit all read this one list, so they cannot disagree.
#pragma once

#include "engine/scene/Widget.h"

namespace wl {

class View {
public:
    struct Item {
        Widget* _Widget;
        DrawState _State;
        Rect _Clip;
        int _Layer;
        /// The outermost node marked still that holds it, if it is opaque there.
        const Node* _Still = nullptr;

        Rect ScreenBox() const { return _State._Transform.Bounds(_State._Box); }
    };

    explicit View(Node& root);

    const std::vector<Item>& Items() const { return _Items; }
    void Draw(Canvas& canvas) const;
    /// The topmost widget that takes the pointer at a point of the screen.
    Widget* HitTest(Vec2 point) const;

private:
    struct Inherited {
        Affine _World;
        Affine _Projection;
        Rect _Clip = Rect::Screen();
        float _Alpha = 1;
        int _Layer = 0;
        bool _Seen = true;
        const Node* _Still = nullptr;
    };

    void Collect(Node& node, Inherited state);

    std::vector<Item> _Items;
};

} // namespace wl
