// The round pot of star making: discs that fall, pile up and follow the one that the player drags. The origin is the
// pot's centre.
#pragma once

#include "engine/Math.h"

#include <vector>

namespace wl {

class StarPot {
public:
    /// No piece's centre rests farther out.
    static constexpr float Radius = 230;

    struct Piece {
        Vec2 _Position;
        Vec2 _Velocity;
        float _Radius;
    };

    /// Lets a piece fall from the top.
    void Drop(float radius);
    const std::vector<Piece>& GetPieces() const { return _Pieces; }

    /// Takes the piece nearest to a point out of gravity's hold.
    void Hold(Vec2 point);
    void Release() { _Held.reset(); }
    bool IsHeld() const { return _Held.has_value(); }
    /// Moves the held piece to a point, pulls along the pieces that trail it, and returns the stroke's length. The pull
    /// and the length are measured on the screen, where the pot is drawn at `scale`.
    float DragItem(Vec2 point, float scale);

    void Step(float seconds);

private:
    void Substep(float seconds);
    void Separate();

    std::vector<Piece> _Pieces;
    std::optional<size_t> _Held;
};

} // namespace wl
