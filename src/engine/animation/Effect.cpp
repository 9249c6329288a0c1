/*
 * Reads emitters from XML and draws an effect at any moment from the run's times and seed alone.
 * `Draw` works out which particle numbers can be alive now and gives each a seed made from the
 * run, the emitter and its number. `DrawParticle` throws that particle's properties afresh from
 * this seed in every frame, then computes its place, turn and colour from its age. Since nothing
 * is kept between frames, equal seeds and an unchanged order of throws are what hold a particle on
 * its path.
 */
#include "engine/animation/Effect.h"

#include "engine/render/Canvas.h"
#include "engine/render/Picture.h"
#include "engine/storage/Xml.h"

#include <fmt/core.h>

namespace wl {
namespace {

constexpr float FullTurn = 360;
constexpr float SwayRadiansPerSecond = 2;
/// A fixture's clock starts over after this, before a float gets too coarse for it.
constexpr double FixtureCycle = 3600;
// The seconds over which the starting phases of a fixture's particles are spread, so that they
// don't move in step.
constexpr float FixturePhases = 60;

/// The same seed throws the same numbers (SplitMix64).
class Dice {
public:
    explicit Dice(uint64_t seed) : _State(seed) {}

    uint64_t Next()
    {
        uint64_t bits = _State += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }
    // Keeps the top 24 bits, which a float holds exactly, so the result is from 0 up to but never
    // reaching 1.
    float Fraction() { return static_cast<float>(Next() >> 40) / (1 << 24); }
    float Within(Vec2 range) { return Lerp(range.x, range.y, Fraction()); }

    /// A fraction within the `index`th of `count` equal shares, so that a few throws still cover the whole range.
    float Share(int64_t index, int count)
    {
        // Index 2 of 4 falls between 0.5 and 0.75.
        return count > 1 ? (static_cast<float>(index) + Fraction()) / static_cast<float>(count) : Fraction();
    }

private:
    uint64_t _State;
};

template <class Item>
const Item& InTurn(const std::vector<Item>& items, int64_t number)
{
    // A warm stream has negative numbers; the cast keeps the index within the list for them. The
    // list must not be empty.
    return items[static_cast<uint64_t>(number) % items.size()];
}

} // namespace

Effect::Effect(const XmlElement& element)
{
    element.Expect("Effect", "name");
    for (const XmlElement& child : element._Children)
        _Emitters.push_back(ReadEmitter(child));
    if (_Emitters.empty())
        element.Fail("an effect needs a burst, a stream or a fixture");
}

Effect::Emitter Effect::ReadEmitter(const XmlElement& element)
{
    // What any emitter may carry. The second list adds what only makes sense for particles that
    // are born and die, so a fixture doesn't accept it.
    const std::string shared =
        fmt::format("picture color at area squash radius angle size tilt spin orbit sway aligned additive {}",
                    PoseCurves::Attributes);
    const std::string mortal = shared + " life delay speed gravity drag";

    Emitter emitter;
    if (element._Tag == "Stream") {
        element.Expect("Stream", mortal + " rate duration trail warm");
        emitter._Kind = Emitter::Kind::Stream;
        emitter._Rate = element.Number("rate");
        if (element.Find("duration"))
            emitter._Duration = element.Number("duration");
    } else if (element._Tag == "Fixture") {
        element.Expect("Fixture", shared + " count");
        emitter._Kind = Emitter::Kind::Fixture;
    } else {
        element.Expect("Burst", mortal + " count");
    }
    for (std::string_view picture : Words(element.Text("picture")))
        emitter._Pictures.emplace_back(picture);
    emitter._Colors = element.Colors("color");
    emitter._Count = static_cast<int>(element.Number("count", 1));
    emitter._Delay = element.Number("delay", 0);
    emitter._At = element.Pair("at");
    emitter._Area = element.Pair("area");
    emitter._Gravity = element.Pair("gravity");
    emitter._Squash = element.Pair("squash", {1, 1});
    emitter._Life = element.Pair("life");
    emitter._Radius = element.Pair("radius");
    emitter._Angle = element.Pair("angle", {0, FullTurn});
    emitter._Speed = element.Pair("speed");
    emitter._Size = element.Pair("size", {1, 1});
    emitter._Tilt = element.Pair("tilt");
    emitter._Spin = element.Pair("spin");
    emitter._Orbit = element.Pair("orbit");
    emitter._Sway = element.Pair("sway");
    emitter._Drag = element.Number("drag", 0);
    emitter._Curves = PoseCurves::Read(element);
    emitter._Aligned = element.Flag("aligned");
    emitter._Additive = element.Flag("additive");
    emitter._Trail = element.Flag("trail");
    emitter._Warm = element.Flag("warm");

    if (emitter._Pictures.empty())
        element.Fail("\"picture\" names none");
    // `_Life` is x for the least and y for the most. Both must be above 0, because a particle's
    // age is divided by a value between them.
    if (emitter._Kind != Emitter::Kind::Fixture && (emitter._Life.x <= 0 || emitter._Life.y < emitter._Life.x))
        element.Fail("\"life\" must be a time above 0, or the least and the most");
    // A rate above 0 also keeps the interval between births in `Draw` finite.
    if (emitter._Kind == Emitter::Kind::Stream ? emitter._Rate <= 0 : emitter._Count < 1)
        element.Fail("it emits nothing");
    return emitter;
}

double Effect::EndTime(double stopTime) const
{
    double end = 0;
    for (const Emitter& emitter : _Emitters) {
        // A stream with delay 1, duration 3 and lives of 1 to 2 ends at 6, or at 4 if stopped at
        // 2. A fixture's duration stays infinite, so only the stop time bounds it.
        const double lastBirth = emitter._Delay + (emitter._Kind == Emitter::Kind::Burst ? 0 : emitter._Duration);
        end = std::max(end, std::min(lastBirth, stopTime) + emitter._Life.y);
    }
    return end;
}

float Effect::TrailLife() const
{
    float life = 0;
    for (const Emitter& emitter : _Emitters)
        if (emitter._Trail)
            life = std::max(life, emitter._Life.y);
    return life;
}

std::set<std::string> Effect::PictureNames() const
{
    std::set<std::string> names;
    for (const Emitter& emitter : _Emitters)
        names.insert(emitter._Pictures.begin(), emitter._Pictures.end());
    return names;
}

void Effect::Draw(Canvas& canvas, const Run& run, const Affine& transform, Color tint) const
{
    Dice seeds(run._Seed);
    for (const Emitter& emitter : _Emitters) {
        // Taken before any emitter is skipped, so that the seeds of those after it don't depend on
        // which ones are active.
        const uint64_t seed = seeds.Next();
        // The last moment, on the emitter's own clock, at which a particle can have been born.
        // Below 0 none has been. A fixture's particles don't die, so they vanish together at the
        // stop.
        const double latest = std::min(run._Time, run._StopTime) - emitter._Delay;
        if (latest < 0 || (emitter._Kind == Emitter::Kind::Fixture && run._Time >= run._StopTime))
            continue;

        int64_t first = 0, last = emitter._Count - 1;
        double interval = 0;
        if (emitter._Kind == Emitter::Kind::Stream) {
            interval = 1.0 / emitter._Rate;
            // Anything born before this has outlived even the longest life. At rate 4, a longest
            // life of 2 and time 5, only numbers 12 to 20 are visited. A warm stream may go below
            // 0: at time 0 it begins with number -8, born at -2.
            const double earliest = run._Time - emitter._Delay - emitter._Life.y;
            first = static_cast<int64_t>(std::ceil((emitter._Warm ? earliest : std::max(earliest, 0.0)) / interval));
            last = static_cast<int64_t>(std::min(latest, emitter._Duration) / interval);
        }
        for (int64_t number = first; number <= last; ++number) {
            const double birth = emitter._Delay + static_cast<double>(number) * interval;
            DrawParticle(canvas, emitter, {Dice(seed + number).Next(), number, birth}, run, transform, tint);
        }
    }
}

void Effect::DrawParticle(Canvas& canvas, const Emitter& emitter, const Particle& particle, const Run& run,
                          const Affine& transform, Color tint)
{
    // Each throw advances the dice, so adding, removing or reordering one changes all the later
    // values, and with them the look of existing effects.
    Dice dice(particle._Seed);
    const bool fixture = emitter._Kind == Emitter::Kind::Fixture;
    const auto age = static_cast<float>(std::fmod(run._Time - particle._Birth, FixtureCycle));
    // Both branches throw once. A mortal particle gets the share of its life that has passed: 0.5
    // at age 0.75 of 1.5. A fixture gets seconds plus its phase.
    const float progress = fixture ? age + dice.Fraction() * FixturePhases : age / dice.Within(emitter._Life);
    // The loop in `Draw` goes by the longest life, so particles that threw a shorter one are
    // dropped here.
    if (!fixture && progress >= 1)
        return;

    const float angle = Lerp(emitter._Angle.x, emitter._Angle.y, dice.Share(particle._Number, emitter._Count));
    const Vec2 direction = Rotated({1, 0}, angle + dice.Within(emitter._Orbit) * age);
    const float speed = dice.Within(emitter._Speed);
    const float slowing = std::exp(-emitter._Drag * age);
    // The distance covered while the speed decays exponentially. At speed 100 and drag 2 it is
    // about 43 after one second and never reaches 50. Without drag the division would be by zero,
    // so plain speed times age is used.
    const float travelled = speed * (emitter._Drag > 0 ? (1 - slowing) / emitter._Drag : age);
    // Only a fixture spreads its particles evenly across the area's width; the others pass a count
    // of 1 and land at random.
    const Vec2 scatter{dice.Share(particle._Number, fixture ? emitter._Count : 1), dice.Fraction()};
    const float swayPhase = dice.Fraction() * 2 * Pi;

    Pose pose = emitter._Curves.At(progress);
    // Subtracting a half centres the area on `_At`.
    pose._Position += emitter._At + emitter._Area * (scatter - 0.5f) + emitter._Gravity * (age * age / 2);
    pose._Position += direction * emitter._Squash * (dice.Within(emitter._Radius) + travelled);
    pose._Position.x += dice.Within(emitter._Sway) * std::sin(swayPhase + age * SwayRadiansPerSecond);
    // Adds where the effect stood at the particle's birth, seen from where it is now, which leaves
    // the particle behind when the effect moves.
    if (emitter._Trail && run._OriginAt)
        pose._Position += run._OriginAt(particle._Birth);
    pose._Rotation += dice.Within(emitter._Tilt);
    pose._Rotation += dice.Within(emitter._Spin) * age;
    pose._Scale *= dice.Within(emitter._Size);
    if (emitter._Aligned) {
        // The velocity at this age: the slowed speed plus what gravity has added. At speed 0 the
        // direction itself stands in, so a particle at rest still points outward.
        const Vec2 heading = direction * (speed != 0 ? speed * slowing : 1) + emitter._Gravity * age;
        pose._Rotation += Degrees(std::atan2(heading.y, heading.x));
    }

    // Pictures and colours cycle separately: with two pictures and three colours, number 4 takes
    // the first picture and the second colour.
    const Picture& picture = *Pictures::Get(InTurn(emitter._Pictures, particle._Number));
    const Color color = tint * InTurn(emitter._Colors, particle._Number) * Color().WithAlpha(pose._Alpha);
    canvas.DrawPicture(picture, picture.NaturalRect(), transform * pose.Transform(),
                       {._Tint = color, ._Additive = emitter._Additive});
}

} // namespace wl
