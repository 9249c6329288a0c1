/*
 * `Update` steps towards the neighbouring point, and on arrival `Check` picks the next leg or
 * stops.
 */
#include "scenes/core/parts/SimpleMover.h"

#include "engine/layout/Attributes.h"
#include "engine/time/Time.h"

namespace wl {

WL_ELEMENT(SimpleMover);

void SimpleMover::Load(Attributes& attributes)
{
    _Path = attributes.Require<std::vector<Vec2>>("path");
    attributes.Read("speed", _Speed);
    attributes.Read("style", _Style);
    attributes.Read("direction", _Direction);
    attributes.Read("point", _Point);
    if (_Path.size() < 2 || _Point < 0 || _Point >= std::ssize(_Path))
        attributes.Fail("a path has two points or more, and starts on one of them");
}

void SimpleMover::Check()
{
    _Move = false;
    const bool forward = _Direction == MoverDirection::Forward;
    const int last = static_cast<int>(_Path.size()) - 1;
    // With three points and going forward, the end is point 2: `Loop` jumps to 0, `PingPong` stays
    // and turns back, `Once` leaves `_Move` false.
    if (_Point == (forward ? last : 0)) {
        switch (_Style) {
        case MoverStyle::Once: return;
        case MoverStyle::Loop: _Point = last - _Point; break;
        case MoverStyle::PingPong: _Direction = forward ? MoverDirection::Backward : MoverDirection::Forward; break;
        }
    }
    MoveStart();
}

void SimpleMover::MoveStart()
{
    SetPosition(_Path[_Point]);
    _Move = true;
}

void SimpleMover::Update()
{
    if (!_Move)
        return;
    constexpr float stepsPerSecond = 60;
    // `Check` never sets off towards a point beyond the path's end, so a neighbour exists;
    // `MoveStart` called directly makes no such test, and `at` throws there.
    const int next = _Point + (_Direction == MoverDirection::Forward ? 1 : -1);
    SetPosition(MoveTowards(Position(), _Path.at(next), _Speed * Time::Delta() * stepsPerSecond));
    if (Position() == _Path[next]) {
        _Point = next;
        Check();
    }
}

} // namespace wl
