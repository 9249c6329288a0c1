#include "model/stage/Shoal.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

namespace wl::Shoal {

namespace {

/// The heights tried, either way from the one wanted.
constexpr float HeightStep = 4;
/// Overlaps that differ by less than this many seconds are as good as each other.
constexpr float Tolerance = 1e-3f;
/// Members of one school differ in size by this much.
constexpr float SmallestMember = 0.8f, LargestMember = 1.04f;
/// Throws of a place about the one wanted, before the nearest free place is looked for, in steps of this much.
constexpr int Attempts = 24;
constexpr float SearchStep = 4;
constexpr float Spare = 0.5f;
/// A school in single file wanders up and down within this many times a member's height.
constexpr float FileRoom = 1.4f;
/// A member that finds no room in the school falls in behind it, up to this share of its length further back.
constexpr float FallBackLag = 0.4f;
/// How often a school is a cloud, and how often a string where it may be one; the rest are knots.
constexpr float CloudShare = 0.4f, StringShare = 0.3f;
/// How often a school leaves one of its members straggling behind.
constexpr float StragglerShare = 0.35f;

enum class Shape { Cloud, String, Knots, Zigzag };

/// Whether two boxes come closer than half of `Gap` one above the other: they may come a little closer so, since
/// their boxes hold their sway and the pictures' margins.
bool NearUpAndDown(const Rect& a, const Rect& b)
{
    constexpr float above = Gap / 2;
    return !(a._Max.y + above <= b._Min.y || b._Max.y + above <= a._Min.y);
}

/// For how many of the next `seconds` the two come closer than `Gap` side by side, wherever they are up and down.
float SideBySideSeconds(const Mover& a, const Mover& b, float seconds)
{
    // a overlaps b along x while the distance between their left edges lies in (low, high).
    const float low = -(a._Box.Size().x + Gap), high = b._Box.Size().x + Gap;
    const float start = a._Box._Min.x - b._Box._Min.x, speed = a._Speed - b._Speed;
    if (speed == 0)
        return start > low && start < high ? seconds : 0;
    float from = (low - start) / speed, to = (high - start) / speed;
    if (from > to)
        std::swap(from, to);
    return std::max(0.0f, std::min(to, seconds) - std::max(from, 0.0f));
}

Rect Box(const Member& member, Vec2 extent)
{
    return Rect::Around(member._Place, extent * member._Size);
}

// With a little to spare, so that moving the school about its middle does not close the gap by rounding.
constexpr float SideSpace = Gap + Spare, AboveSpace = Gap / 2 + Spare;

bool ApartAlong(const Rect& one, const Rect& other)
{
    return one._Max.x + SideSpace <= other._Min.x || other._Max.x + SideSpace <= one._Min.x;
}

bool ApartAcross(const Rect& one, const Rect& other)
{
    return one._Max.y + AboveSpace <= other._Min.y || other._Max.y + AboveSpace <= one._Min.y;
}

bool KeepApart(const Rect& one, const Rect& other)
{
    return ApartAlong(one, other) || ApartAcross(one, other);
}

/// Lays a school out with its head towards +x, one member at a time.
class Layout {
public:
    Layout(Vec2 extent, Vec2 room, LookDice& dice) : _Extent(extent), _Room(room), _Dice(dice) {}

    /// Puts a member as near to `wanted` as keeps it apart from the others and inside the room: at `wanted`, then
    /// at throws about it that widen, then at the nearest free place in the room, and else just behind the school.
    void Put(Vec2 wanted, float size)
    {
        for (int attempt = 0; attempt < Attempts; ++attempt) {
            const float reach = static_cast<float>(attempt) / Attempts;
            const Vec2 nudge{_Dice.Range(-1, 1) * _Extent.x * reach, _Dice.Range(-1, 1) * _Extent.y * reach};
            if (const Member member{wanted + nudge, size}; Fits(member, Front(), Rear())) {
                Add(member);
                return;
            }
        }
        const float half = _Extent.x * size / 2;
        std::optional<Member> nearest;
        float nearestDistance = 0;
        if (!_School.empty()) {
            // The school does not change while the room is searched, so its ends are found once.
            const float front = Front(), rear = Rear(), reach = Reach(size);
            for (float x = front - _Room.x + half; x <= rear + _Room.x - half; x += SearchStep) {
                if (std::max(front, x + half) - std::min(rear, x - half) > _Room.x)
                    continue;
                // No place in a column is nearer than the one level with the place wanted.
                if (nearest && Distance({x, wanted.y}, wanted) >= nearestDistance)
                    continue;
                // Along x a place is apart from the same members at every height, so only the others are tried.
                const Rect column = Box(Member{{x, 0}, size}, _Extent);
                _Near.clear();
                for (const Rect& other : _Boxes)
                    if (!ApartAlong(column, other))
                        _Near.push_back(other);
                for (float y = -reach; y <= reach; y += SearchStep) {
                    const Member member{{x, y}, size};
                    const Rect box = Box(member, _Extent);
                    if (std::abs(y) > reach ||
                        !std::ranges::all_of(_Near, [&](const Rect& other) { return ApartAcross(box, other); }))
                        continue;
                    const float distance = Distance(member._Place, wanted);
                    if (!nearest || distance < nearestDistance) {
                        nearest = member;
                        nearestDistance = distance;
                    }
                }
            }
        }
        // A little beyond the gap, so that rounding does not close it, and unevenly, so that a school that has to
        // fall in line is not a row of even steps.
        const float lag = Gap + 2 * Spare + _Dice.Range(0, FallBackLag) * _Extent.x;
        Add(nearest.value_or(Member{{std::min(0.0f, Rear()) - lag - half, Clamped(wanted.y, size)}, size}));
    }

    /// Where the school's rear is, and how wide it is.
    float Rear() const
    {
        float rear = std::numeric_limits<float>::infinity();
        for (const Member& member : _School)
            rear = std::min(rear, member._Place.x - _Extent.x * member._Size / 2);
        return rear;
    }
    float Front() const
    {
        float front = -std::numeric_limits<float>::infinity();
        for (const Member& member : _School)
            front = std::max(front, member._Place.x + _Extent.x * member._Size / 2);
        return front;
    }
    float Width() const { return Front() - Rear(); }
    /// The highest a member of that size may swim from the middle.
    float Reach(float size) const { return std::max(0.0f, (_Room.y - _Extent.y * size) / 2); }
    float Clamped(float y, float size) const { return std::clamp(y, -Reach(size), Reach(size)); }

    std::vector<Member> Take() { return std::move(_School); }

private:
    /// Whether the member keeps apart from the others and the school, whose ends are given, stays inside the room.
    bool Fits(const Member& member, float front, float rear) const
    {
        const float half = _Extent.x * member._Size / 2;
        if (std::abs(member._Place.y) > Reach(member._Size) ||
            (!_School.empty() &&
             std::max(front, member._Place.x + half) - std::min(rear, member._Place.x - half) > _Room.x))
            return false;
        const Rect box = Box(member, _Extent);
        return std::ranges::all_of(_Boxes, [&](const Rect& other) { return KeepApart(box, other); });
    }

    void Add(const Member& member)
    {
        _School.push_back(member);
        _Boxes.push_back(Box(member, _Extent));
    }

    Vec2 _Extent, _Room;
    LookDice& _Dice;
    std::vector<Member> _School;
    std::vector<Rect> _Boxes;
    /// The members that a column of the search for room meets along x.
    std::vector<Rect> _Near;
};

} // namespace

float LookDice::Range(float min, float max)
{
    // A step of a simple mixing sequence, whose top 24 bits make the share.
    uint64_t z = (_State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return min + (max - min) * static_cast<float>(z >> 40) / static_cast<float>(1u << 24);
}

uint64_t LookSeed(std::span<const float> numbers)
{
    uint64_t seed = 0xCBF29CE484222325ull;
    for (const float number : numbers)
        seed = (seed ^ std::bit_cast<uint32_t>(number)) * 0x100000001B3ull;
    return seed;
}

namespace {

/// A school laid out in one shape, with its head towards +x, and whether it is no longer than its room.
std::pair<std::vector<Member>, bool> LayOut(Shape shape, std::span<const float> sizes, bool straggler, Vec2 extent,
                                            Vec2 room, LookDice& dice)
{
    Layout layout(extent, room, dice);
    const int laidOut = static_cast<int>(sizes.size()) - (straggler ? 1 : 0);
    switch (shape) {
    case Shape::Cloud: {
        // Loose, and wider than tall: a little more room each than they need.
        const float width = std::min(room.x, (laidOut * 0.75f + 0.6f) * extent.x);
        for (int member = 0; member < laidOut; ++member)
            layout.Put({dice.Range(-0.5f, 0.5f) * width, dice.Range(-1, 1) * layout.Reach(sizes[member])},
                       sizes[member]);
        break;
    }
    case Shape::String: {
        // Single file that wanders up and down a little, on a slant.
        const float slant = dice.Range(-0.25f, 0.25f) * extent.y;
        Vec2 place{0, dice.Range(-0.5f, 0.5f) * layout.Reach(sizes[0])};
        for (int member = 0; member < laidOut; ++member) {
            if (member > 0) {
                place.x -= extent.x * (sizes[member - 1] + sizes[member]) / 2 + Gap + dice.Range(0, 0.45f) * extent.x;
                place.y = layout.Clamped(place.y + slant + dice.Range(-0.3f, 0.3f) * extent.y, sizes[member]);
            }
            layout.Put(place, sizes[member]);
        }
        break;
    }
    case Shape::Knots:
    case Shape::Zigzag: {
        // Twos and threes, one behind the other and at different heights: a pair of pairs, a trio and a pair. A
        // zigzag is one knot of them all, the tightest a school packs.
        int member = 0;
        float x = 0;
        float side = dice.Chance(0.5f) ? 1 : -1;
        while (member < laidOut) {
            const int left = laidOut - member;
            const int knot = shape == Shape::Zigzag || left <= 3 ? left : (left == 4 ? 2 : (dice.Chance(0.5f) ? 2 : 3));
            const float y = knot == 1 ? side * dice.Range(0.1f, 0.6f) * layout.Reach(1) : 0;
            // Next to each other they sit one above the other, so only every second one needs room along.
            for (int one = 0; one < knot; ++one, ++member)
                layout.Put(
                    {x - one * ((extent.x + Gap) / 2 + dice.Range(0, 0.12f) * extent.x),
                     y + (one % 2 == 0 ? side : -side) * (extent.y / 2 + Gap / 4) + dice.Range(-0.1f, 0.1f) * extent.y},
                    sizes[member]);
            x = layout.Rear() - Gap - extent.x / 2 - dice.Range(0.1f, 0.8f) * extent.x;
            side = -side;
        }
        break;
    }
    }
    if (straggler) {
        // It lags well behind, unless that would make the school too long.
        const float lag = dice.Range(0.6f, 1.6f) * extent.x;
        const float size = sizes.back();
        const float rear = layout.Rear();
        const float x = layout.Width() + lag + extent.x * size < room.x ? rear - lag - extent.x * size / 2
                                                                        : rear - Gap - 2 * Spare - extent.x * size / 2;
        layout.Put({x, dice.Range(-1, 1) * layout.Reach(size)}, size);
    }
    const bool fits = layout.Width() <= room.x;
    return {layout.Take(), fits};
}

} // namespace

std::vector<Member> Formation(int members, Vec2 extent, float heading, Vec2 room, uint64_t look)
{
    if (members <= 0)
        return {};
    LookDice dice(look);
    std::vector<float> sizes(members);
    for (float& size : sizes)
        size = members > 1 ? dice.Range(SmallestMember, LargestMember) : 1;

    // A string only where it is not too long to cross the window whole. A shape that comes out too long gives way to
    // tighter ones.
    const bool straggler = members > 2 && dice.Chance(StragglerShare);
    const int laidOut = straggler ? members - 1 : members;
    const bool stringFits = laidOut * (extent.x + Gap * 1.5f) < room.x;
    const float shapeThrow = dice.Range(0, 1);
    const Shape shape = laidOut < 3                                           ? Shape::Knots
                        : shapeThrow < CloudShare                             ? Shape::Cloud
                        : shapeThrow < CloudShare + StringShare && stringFits ? Shape::String
                                                                              : Shape::Knots;
    auto [school, fits] = LayOut(shape, sizes, straggler, extent, room, dice);
    for (const Shape tighter : {Shape::Knots, Shape::Zigzag})
        if (!fits)
            std::tie(school, fits) = LayOut(tighter, sizes, false, extent, room, dice);

    // About its middle, the leader first, facing the way it swims.
    Rect bounds = Rect::Around(school.front()._Place, extent * school.front()._Size);
    for (const Member& member : school)
        bounds = bounds.Union(Rect::Around(member._Place, extent * member._Size));
    const Vec2 middle = bounds.Centre();
    std::ranges::sort(school, [](const Member& a, const Member& b) { return a._Place.x > b._Place.x; });
    const float ahead = heading < 0 ? -1.0f : 1.0f;
    for (Member& member : school)
        member._Place = {(member._Place.x - middle.x) * ahead, member._Place.y - middle.y};
    return school;
}

float OverlapSeconds(const Mover& a, const Mover& b, float seconds)
{
    seconds = std::min({seconds, a._Seconds, b._Seconds});
    if (seconds <= 0 || !NearUpAndDown(a._Box, b._Box))
        return 0;
    return SideBySideSeconds(a, b, seconds);
}

Course ChooseHeight(std::span<const Rect> school, float x, float speed, float seconds, float wanted, float lowest,
                    float highest, float keepFree, std::span<const Mover> others)
{
    if (school.empty())
        return {wanted, 0};
    Rect box = school.front();
    for (const Rect& member : school)
        box = box.Union(member);
    const float from = lowest - box._Min.y, to = highest - box._Max.y;
    // What a school costs is the time for which its members overlap another: a little overlap is as bad as much.
    // Side by side, a member meets another for as long at any height, so that time is found once for each pair, and
    // only the pairs that meet at all are weighed at each height, in the same order.
    struct Meeting {
        float _Low, _High;       ///< The member's bottom and top, at no height.
        float _Below, _AboveTop; ///< The other's bottom, and its top with the room that one above it leaves.
        float _Overlap;
    };
    // Kept from call to call, as a school tries many courses.
    thread_local std::vector<Meeting> meetings;
    meetings.clear();
    constexpr float above = Gap / 2;
    for (const Rect& member : school) {
        const Mover fish{{member._Min + Vec2{x, 0}, member._Max + Vec2{x, 0}}, speed, seconds};
        for (const Mover& other : others)
            if (const float both = std::min({seconds, fish._Seconds, other._Seconds}); both > 0)
                if (const float overlap = SideBySideSeconds(fish, other, both) * other._Weight; overlap != 0)
                    meetings.push_back(
                        {member._Min.y, member._Max.y, other._Box._Min.y, other._Box._Max.y + above, overlap});
    }
    // As `NearUpAndDown` finds, with the member's box raised by `height`.
    const auto cost = [&](float height) {
        float overlap = 0;
        for (const Meeting& meeting : meetings)
            if (!(meeting._High + height + above <= meeting._Below || meeting._AboveTop <= meeting._Low + height))
                overlap += meeting._Overlap;
        return overlap;
    };
    if (to <= from)
        return {(from + to) / 2, cost((from + to) / 2)};

    // A school leaves room for another above or below it, where the water is deep enough for that.
    const bool leavesRoom = to - from >= keepFree;
    const auto allowed = [&](float height) {
        if (!leavesRoom || height <= to - keepFree || height >= from + keepFree)
            return height;
        return height - (to - keepFree) < from + keepFree - height ? to - keepFree : from + keepFree;
    };
    // Heights are tried outwards from the one wanted, so that the first of the cheapest is the nearest.
    const float start = std::clamp(wanted, from, to);
    std::optional<float> best;
    float bestCost = std::numeric_limits<float>::infinity();
    const auto consider = [&](float wantedHeight) {
        const float height = allowed(wantedHeight);
        if (const float overlap = cost(height); overlap < bestCost - Tolerance) {
            best = height;
            bestCost = overlap;
        }
    };
    consider(start);
    for (float step = HeightStep; bestCost > 0 && (start - step > from - HeightStep || start + step < to + HeightStep);
         step += HeightStep) {
        consider(std::max(from, start - step));
        consider(std::min(to, start + step));
    }
    return {*best, bestCost};
}

Laid Lay(int members, Vec2 extent, float size, float farthest, Vec2 room, uint64_t look, const Crossing& crossing,
         const Water& water)
{
    const struct {
        float _Size, _Tall;
    } shapes[] = {{size, room.y}, {size, 0}, {farthest, 0}};
    std::optional<Laid> best;
    for (const auto& shape : shapes) {
        const Vec2 drawn = extent * shape._Size;
        Laid laid{Formation(members, drawn, crossing._Speed < 0 ? -1.0f : 1.0f,
                            {room.x, std::max(shape._Tall, drawn.y * FileRoom)}, look),
                  shape._Size};
        std::vector<Rect> boxes;
        boxes.reserve(laid._Members.size());
        for (const Member& member : laid._Members)
            boxes.push_back(Rect::Around(member._Place, drawn * member._Size));
        const float behind = crossing._Speed < 0 ? 1.0f : -1.0f;
        for (float lag = 0; lag <= LongestLag; lag += LagStep) {
            laid._Course =
                ChooseHeight(boxes, crossing._X + behind * lag, crossing._Speed, crossing._Seconds, crossing._Wanted,
                             water._Lowest, water._Highest, water._KeepFree, water._Others);
            laid._Lag = behind * lag;
            if (!best || laid._Course._Overlap < best->_Course._Overlap - Tolerance)
                best = laid;
            if (best->_Course._Overlap <= 0)
                return *best;
        }
    }
    return *best;
}

} // namespace wl::Shoal
