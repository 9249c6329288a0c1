/*
 * Simulates discs in a round pot with y pointing up. Step splits a frame into substeps; each moves
 * the pieces by their velocity, pushes overlapping ones apart, brings them back inside the rim,
 * and then takes the velocity anew from the distance really covered. Hold picks a piece by index,
 * and while it is held neither gravity nor a push moves it; DragItem moves it and adds speed to
 * the pieces that trail it, which the next substep carries out.
 */
#include "model/stage/StarPot.h"

#include "engine/Random.h"

#include <utility>

namespace wl {
namespace {

const Vec2 Mouth{0, 200};
constexpr float Scatter = 220;
constexpr float Gravity = 1500;
constexpr float Damping = 1.1f;
constexpr float TopSpeed = 1200;
/// Pieces that were pushed apart keep no more of that push than this, or a full pot would boil.
constexpr float TopRebound = 60;

constexpr float PullRange = 400;
constexpr float PullStrength = 2;
/// The speed that a unit of force gives a piece.
constexpr float Mobility = 0.011f;

constexpr float LongestStep = 1.0f / 30;
constexpr int Substeps = 4;

Vec2 Capped(Vec2 vector, float length)
{
    return MoveTowards({0, 0}, vector, length);
}

/// Whether a piece lies behind the dragged one along one axis of the stroke.
bool Trails(float stroke, float lead)
{
    return stroke == 0 || stroke * lead > 0;
}

} // namespace

void StarPot::Drop(float radius)
{
    _Pieces.push_back({Mouth, {Random::Range(-Scatter, Scatter), -Scatter}, radius});
}

void StarPot::Hold(Vec2 point)
{
    if (_Pieces.empty())
        return;
    const auto distance = [point](const Piece& piece) { return Distance(piece._Position, point); };
    // An index rather than a pointer, since Drop may reallocate the vector; pieces are only
    // appended, so the index stays right.
    _Held = std::ranges::min_element(_Pieces, {}, distance) - _Pieces.begin();
}

float StarPot::DragItem(Vec2 point, float scale)
{
    // Throws unless a piece is held, and Hold on an empty pot holds none.
    Piece& held = _Pieces.at(_Held.value());
    const Vec2 stroke = (point - std::exchange(held._Position, point)) * scale;
    for (Piece& piece : _Pieces) {
        const Vec2 lead = (point - piece._Position) * scale;
        const float closeness = PullRange - Length(lead);
        // A stroke of (10, 0) with a piece 100 behind gives it 10 * 2 * 300 * 0.011 = 66 of speed.
        // An axis without movement rules no piece out.
        if (&piece != &held && closeness > 0 && Trails(stroke.x, lead.x) && Trails(stroke.y, lead.y))
            piece._Velocity += stroke * (PullStrength * closeness * Mobility);
    }
    return Length(stroke);
}

void StarPot::Step(float seconds)
{
    // A frame longer than 1/30 s is cut to that, so the pot slows down instead of leaping. Zero
    // time must not get through, since Substep divides by it.
    for (int i = 0; seconds > 0 && i < Substeps; ++i)
        Substep(std::min(seconds, LongestStep) / Substeps);
}

void StarPot::Substep(float seconds)
{
    std::vector<Vec2> before;
    before.reserve(_Pieces.size());
    for (size_t i = 0; i < _Pieces.size(); ++i) {
        Piece& piece = _Pieces[i];
        before.push_back(piece._Position);
        const Vec2 velocity = piece._Velocity * (1 - Damping * seconds) - Vec2(0, Gravity * seconds);
        // With nothing held, the empty optional equals no index, so each piece falls.
        piece._Velocity = i == _Held ? Vec2(0, 0) : Capped(velocity, TopSpeed);
        piece._Position += piece._Velocity * seconds;
    }
    Separate();
    for (size_t i = 0; i < _Pieces.size(); ++i) {
        Piece& piece = _Pieces[i];
        piece._Position = Capped(piece._Position, Radius);
        // Landing on a piece or the rim thus stops a fall without any collision code of its own.
        piece._Velocity = Capped((piece._Position - before[i]) / seconds, Length(piece._Velocity) + TopRebound);
    }
}

void StarPot::Separate()
{
    for (size_t i = 0; i < _Pieces.size(); ++i) {
        for (size_t j = i + 1; j < _Pieces.size(); ++j) {
            Piece &first = _Pieces[i], &second = _Pieces[j];
            const Vec2 gap = second._Position - first._Position;
            const float reach = first._Radius + second._Radius;
            if (Dot(gap, gap) >= reach * reach)
                continue;
            // Each piece takes half the overlap: radii of 40 with centres 60 apart move both by
            // 10. A held piece stays put and the other still moves only its half, so the rest is
            // left to later substeps.
            const Vec2 push = Normalized(gap) * ((reach - Length(gap)) / 2);
            if (i != _Held)
                first._Position -= push;
            if (j != _Held)
                second._Position += push;
        }
    }
}

} // namespace wl
