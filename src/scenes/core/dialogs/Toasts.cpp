#include "scenes/core/dialogs/Toasts.h"

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/ui/ScrollView.h"
#include "scenes/core/Kit.h"
#include "scenes/core/PopupMgr.h"
#include "scenes/core/kit/TabStrip.h"

#include <array>
#include <functional>
#include <limits>

namespace wl {

WL_ELEMENT(ToastMgr);
WL_ELEMENT(GuideToastMgr);
WL_ELEMENT(PowerToastMgr);

void Toast::OpenFor(double seconds)
{
    CancelAllInvokes();
    Invoke("CloseToast", seconds, [this] { Close(); });
    Open();
}

namespace {

/// Where a toast stands when no dialog is open: over the middle of the water, the grids and the maps, above the stage's
/// balances and guide, and the rows of buttons and the tab bar that end the screens.
constexpr float Lane = -150;
/// How wide a message may be made to find room beside the plates over the stage, the wider first.
constexpr std::array NarrowLaneWidths{300.0f, 260.0f};
/// Where the stage shows the power: the pill stands over it, from its left end, when nothing else is open there.
constexpr Vec2 PowerSpot{-340, -286};
/// Where the guide's notice stands while a page or a dialog covers the water: its top just below the stage's plate
/// and the row of buffs under it, between the two columns of shortcuts.
constexpr float GuideOverPages = 344;
constexpr float GuideOverPagesWidth = 500;
/// How far the guide's notice may stand lower over the water to keep clear of the cat, above the power and the gold.
constexpr float GuideDrop = 60;
/// The middle of a page's title row.
constexpr float PageHeader = ScreenHeight / 2 - 56;
/// How many letters' widths of a message are read in a second, counted in the widths of a letter as wide as it is high.
constexpr double WidthsASecond = 12;
/// Between a pill and what it stands beside.
constexpr float Gap = 10;
/// How far a pill keeps from the window's edges, over whatever it stands.
constexpr float Margin = 2 * Gap;
/// A card as large as the guide keeps as far from them as the side buttons do: at a pill's margin it reads as pushed
/// against the edge.
constexpr float CardMargin = 32;
/// How far a dialog's title plate stands above its paper.
constexpr float TitleRise = 40;
/// How far a pill under a dialog keeps from its paper: the frame's rim and shadow hang below it, and a pill closer
/// than that reads as lying across the foot.
constexpr float FootDrop = 2 * Gap;
/// The foot of the top bar and the top of the tab bar: what a dialog dims there still reads, so a pill keeps off it.
constexpr float BarFoot = ScreenHeight / 2 - 104;
constexpr float TabTop = -ScreenHeight / 2 + 124;

struct Span {
    float _Low, _High;
    float Overlap(Span other) const
    {
        return std::max(0.0f, std::min(_High, other._High) - std::max(_Low, other._Low));
    }
};

Span SpanOf(const Node& node)
{
    const float y = node.WorldPosition().y, half = node.Size().y / 2;
    return {y - half, y + half};
}

/// Which of the bars a pill had better keep off: the power belongs away from the balances of the top bar, a message
/// away from the tab bar.
enum class Keep { OffTop, OffTabs };

/// Where a node is seen, in the units of the screen, whatever the camera of its layer.
Rect SeenBox(const Node& node)
{
    return Rect::Around(node.ScreenPosition(), node.WorldBounds().Size());
}

/// The boxes of `root`'s buttons that show, where they are seen and then `place`d, each grown by a gap.
template <typename Place>
void AddButtonBoxes(Node& root, std::vector<Rect>& boxes, const Place& place)
{
    root.ForEach([&](Node& node) {
        if (dynamic_cast<Button*>(node.GetWidget()) && node.IsActiveInHierarchy())
            boxes.push_back(place(SeenBox(node)).Grown(Gap));
    });
}

float CoveredOnPage(Node& page, const Rect& pill);

/// Where a message about the front dialog reads as one: just below its paper where the screen leaves room above the
/// tab bar, or else over the paper's lower part just above its lowest buttons, clear of every button it has. None
/// where neither has room clear of `other`, a pill already shown, and of `keepOff`. `hidden` is how much of what the
/// dialog draws it hides there.
std::optional<float> UnderDialog(PopupBase& dialog, const Node& paper, Vec2 size, std::optional<Span> other,
                                 std::span<const Rect> keepOff, float& hidden)
{
    hidden = 0;
    const Span sheet = SpanOf(paper);
    const float half = size.y / 2;
    const auto clear = [&](float y, std::span<const Rect> also) {
        const Rect pill = Rect::Around({0, y}, size);
        return (!other || other->Overlap({y - half, y + half}) == 0) && CoveredArea(pill, keepOff) == 0 &&
               CoveredArea(pill, also) == 0;
    };
    if (const float below = sheet._Low - FootDrop - half; below - half >= TabTop + Gap && clear(below, {}))
        return below;
    // The dialog may still be growing into place: its buttons are taken where they will stand once it has.
    const Rect seen = SeenBox(paper), laid = Rect::Around(paper.WorldPosition(), paper.Size());
    if (seen.IsEmpty())
        return std::nullopt;
    const Vec2 scale{laid.Width() / seen.Width(), laid.Height() / seen.Height()};
    const auto toLaid = [&](const Rect& box) {
        const Vec2 off = box.Centre() - seen.Centre(), extent = box.Size();
        return Rect::Around(laid.Centre() + Vec2(off.x * scale.x, off.y * scale.y),
                            Vec2(extent.x * scale.x, extent.y * scale.y));
    };
    const auto toSeen = [&](const Rect& box) {
        const Vec2 off = box.Centre() - laid.Centre(), extent = box.Size();
        return Rect::Around(seen.Centre() + Vec2(off.x / scale.x, off.y / scale.y),
                            Vec2(extent.x / scale.x, extent.y / scale.y));
    };
    std::vector<Rect> buttons;
    AddButtonBoxes(dialog.GetNode(), buttons, toLaid);
    // Up from the paper's foot, no higher than its middle, above which it would read as laid over what the dialog
    // shows first: the lowest place that hides least of what the dialog draws there.
    constexpr float Step = 4;
    const float middle = (sheet._Low + sheet._High) / 2;
    std::optional<float> best;
    for (float y = sheet._Low + 2 * Gap + half; y + half <= middle; y += Step)
        if (clear(y, buttons))
            if (const float area = CoveredOnPage(dialog.GetNode(), toSeen(Rect::Around({0, y}, size)));
                !best || area < hidden) {
                best = y;
                hidden = area;
            }
    return best;
}

/// The height at which a pill of `size` stands beside the front dialog: just above its title, or just below its
/// paper, wherever it covers least of the bars and of `keepOff`, and none of `other`, a pill already shown. A message
/// stands under the dialog, or over the foot of its paper, before it stands over the dimmed page above the title. None
/// without a dialog.
std::optional<float> BesideDialog(Vec2 size, std::optional<Span> other, Keep keep, std::span<const Rect> keepOff = {})
{
    const float height = size.y;
    PopupBase* dialog = PopupMgr::FrontSheet();
    const Node* paper = dialog ? dialog->Paper() : nullptr;
    if (!paper)
        return std::nullopt;
    const Span sheet = SpanOf(*paper);
    const float half = height / 2;
    // Just above the title, or apart from it where the band leaves room to spare.
    const float close = sheet._High + TitleRise + Gap + half, apart = close + 2 * Gap;
    const auto clearAbove = [&](float y) {
        return !other && y + half <= BarFoot && CoveredArea(Rect::Around({0, y}, size), keepOff) == 0;
    };
    // Over the paper it would hide some of what the dialog says: over the dimmed band above its title it hides none.
    if (float hidden = 0; keep == Keep::OffTabs)
        if (const std::optional<float> y = UnderDialog(*dialog, *paper, size, other, keepOff, hidden);
            y && (hidden == 0 || !clearAbove(close)))
            return y;
    // Where the dimmed band between the top bar and the title leaves room to spare, a pill stands well apart from the
    // title, so that it does not read as a second plate stacked on it, unless it would hide what the stage keeps clear.
    if (clearAbove(apart))
        return apart;
    if (keep == Keep::OffTabs && clearAbove(close))
        return close;
    std::vector<float> places{sheet._High + TitleRise + Gap + half, sheet._Low - FootDrop - half};
    if (other) {
        places.push_back(other->_High + Gap + half);
        places.push_back(other->_Low - Gap - half);
    }
    for (float& y : places)
        y = std::clamp(y, -ScreenHeight / 2 + Margin + half, ScreenHeight / 2 - Margin - half);
    const auto cost = [&](float y) {
        const Span pill{y - half, y + half};
        const Span screen{-ScreenHeight / 2, ScreenHeight / 2};
        const float top = keep == Keep::OffTop ? 2 : 1, tabs = keep == Keep::OffTabs ? 2 : 1;
        float covered = top * pill.Overlap({BarFoot, ScreenHeight}) + tabs * pill.Overlap({-ScreenHeight, TabTop}) +
                        4 * (height - pill.Overlap(screen)) +
                        8 * pill.Overlap({sheet._Low - FootDrop, sheet._High + TitleRise});
        if (other)
            covered += 8 * pill.Overlap(*other);
        return covered + 8 * CoveredArea(Rect::Around({0, y}, size), keepOff) / size.x;
    };
    return *std::ranges::min_element(places, {}, cost); // The first of equals: above the title.
}

/// What a pill over a page would hide: whatever the page draws that does not reach all round the pill, as its own
/// ground and the plates of its grids do.
float CoveredOnPage(Node& page, const Rect& pill)
{
    float area = 0;
    page.ForEach([&](Node& node) {
        if (!node.GetWidget() || !node.IsActiveInHierarchy())
            return;
        const Rect box = SeenBox(node);
        if (!box.Contains(pill))
            area += CoveredArea(pill, std::span(&box, 1));
    });
    return area;
}

/// The height of the highest band of the page in front, between its top and the tab bar, where a pill of `size` hides
/// nothing of the page nor of `keepOff`; none where every band hides something.
std::optional<float> EmptyBandOn(PopupBase& screen, const Node& paper, Vec2 size, std::span<const Rect> keepOff)
{
    constexpr float Step = 8;
    const float half = size.y / 2;
    for (float y = std::min(SpanOf(paper)._High, BarFoot) - Gap - half; y - half >= TabTop + Gap; y -= Step) {
        const Rect pill = Rect::Around({0, y}, size);
        if (CoveredArea(pill, keepOff) == 0 && CoveredOnPage(screen.GetNode(), pill) == 0)
            return y;
    }
    return std::nullopt;
}

/// Where a message stands without a dialog: over the stage just above the front panel, moved aside from the cat and the
/// plates there; where they leave it no clear place, in the highest band of the page that it would leave whole, or
/// else where it covers least of them. Where a page leaves no room above, it stands over the page just above the row
/// of captions or buttons at its foot; over the middle of the water when no paper is open.
struct Spot {
    Vec2 _At;
    bool _Clear = true;
};

/// Whether `node` is drawn fully transparent, by its own alpha or by one of its parents': a part that has yet to fade
/// in.
bool FadedOut(const Node& node)
{
    for (const Node* at = &node; at; at = at->Parent())
        if (at->Alpha() <= 0)
            return true;
    return false;
}

/// The highest band, centred across a screen that draws no paper, where a pill of `size` hides nothing that it draws;
/// the lane over the middle where every band hides something. What spans the whole width is the screen's backdrop.
/// What the scenes behind keep clear is hidden by the screen and so does not count.
Spot OverScreen(PopupBase& screen, Vec2 size)
{
    constexpr float Step = 8;
    const float half = size.y / 2;
    std::vector<Rect> drawn;
    screen.GetNode().ForEach([&](Node& node) {
        if (node.GetWidget() && node.IsActiveInHierarchy() && !FadedOut(node))
            if (const Rect box = SeenBox(node); box.Size().x < ScreenWidth)
                drawn.push_back(box);
    });
    for (float y = BarFoot - Gap - half; y - half >= TabTop + Gap; y -= Step) {
        const Rect pill = Rect::Around({0, y}, size);
        if (CoveredArea(pill, drawn) == 0)
            return {{0, y}};
    }
    return {{0, Lane}, false};
}

/// The buttons of the screens behind `dialog`: a pill beside it leaves them to be read and pressed.
std::vector<Rect> ButtonsBehind(const PopupBase& dialog)
{
    std::vector<Rect> boxes;
    for (PopupBase* screen : PopupMgr::Papers())
        if (screen != &dialog && screen->GetNode().Layer() <= dialog.GetNode().Layer())
            AddButtonBoxes(screen->GetNode(), boxes, std::identity{});
    return boxes;
}

Spot BesidePaper(Vec2 size, std::span<const Rect> keepOff)
{
    PopupBase* screen = PopupMgr::FrontPaper();
    // A screen without paper in front of the paper's own hides that paper: the pill finds room on the front screen.
    if (PopupBase* front = PopupMgr::FrontPopup();
        screen && front && front != screen && !front->Paper() && front->GetNode().Layer() > screen->GetNode().Layer())
        return OverScreen(*front, size);
    const Node* paper = screen ? screen->Paper() : nullptr;
    const float half = size.y / 2;
    if (!paper || SpanOf(*paper)._High <= -ScreenHeight / 2)
        return {{0, Lane}}; // None open, or it has slid away below the screen.
    const float top = SpanOf(*paper)._High;
    const float above = top + Gap + half;
    if (above + half > BarFoot)
        return {{0, TabTop + Gap + half}};
    const Rect pill = Rect::Around({0, above}, size);
    const Rect band{{-ScreenWidth / 2 + Margin, top + Gap}, {ScreenWidth / 2 - Margin, BarFoot}};
    const Vec2 aside = Vec2(0, above) + ShiftClear(pill, band, keepOff);
    if (CoveredArea(Rect::Around(aside, size), keepOff) == 0)
        return {aside};
    if (const std::optional<float> y = EmptyBandOn(*screen, *paper, size, keepOff))
        return {{0, *y}};
    return {aside, false};
}

/// Where a message raised by a tap on a tab of the page in front reads as the answer: just under the row of tabs,
/// across the page, over the head of a list below them but clear of every other button. None when a dialog stands in
/// front of the page, no tab was just tapped, or the row leaves no such room under it above the tab bar.
std::optional<float> UnderTappedTabs(Vec2 size)
{
    PopupBase* screen = PopupMgr::FrontPaper();
    if (PopupMgr::FrontSheet() || !screen || !Input::WentUp())
        return std::nullopt;
    std::optional<float> y;
    const Vec2 tap = Input::Position();
    screen->GetNode().ForEach([&](Node& node) {
        if (!y && node.Find<TabStrip>() && node.IsActiveInHierarchy())
            if (const Rect row = SeenBox(node); row.Contains(tap))
                y = row._Min.y - Gap - size.y / 2;
    });
    if (!y || *y - size.y / 2 < TabTop + Gap)
        return std::nullopt;
    // It may lie over the head of a list, which scrolls on under it, but not over a button that stands still: where
    // one stands just under the tabs, as a page's own row of buttons, it moves down past it, the nearest it can.
    std::vector<Rect> still;
    screen->GetNode().ForEach([&](Node& node) {
        if (dynamic_cast<Button*>(node.GetWidget()) && node.IsActiveInHierarchy() && !node.FindAbove<ScrollView>())
            still.push_back(SeenBox(node));
    });
    constexpr float Step = 8;
    for (; *y - size.y / 2 >= TabTop + Gap; *y -= Step)
        if (CoveredArea(Rect::Around({0, *y}, size), still) == 0)
            return y;
    return std::nullopt;
}

/// Whether `pill` lies over the paper or the title of the front dialog.
bool OverFrontSheet(const Node& pill)
{
    const PopupBase* dialog = PopupMgr::FrontSheet();
    const Node* paper = dialog ? dialog->Paper() : nullptr;
    if (!paper)
        return false;
    const Rect sheet = SeenBox(*paper);
    return SeenBox(pill).Overlaps({sheet._Min, sheet._Max + Vec2(0, TitleRise)});
}

std::optional<Span> Shown(const Toast* toast, const Node& pill)
{
    return toast && toast->isActive() ? std::optional(SpanOf(pill)) : std::nullopt;
}

/// The buttons of the scene that show under `dialog` and above the page behind it, each grown by a gap: the rows of
/// the stage's own bars, which its dimming leaves to be read.
std::vector<Rect> SceneButtonsUnder(const PopupBase& dialog)
{
    const int top = dialog.GetNode().Layer();
    int bottom = std::numeric_limits<int>::min();
    for (const PopupBase* page : PopupMgr::Papers())
        if (page != &dialog && page->GetNode().Layer() < top)
            bottom = std::max(bottom, page->GetNode().Layer());
    std::vector<Rect> boxes;
    Engine::Current().Scene().ForEach([&](Node& node) {
        if (dynamic_cast<Button*>(node.GetWidget()) && node.IsActiveInHierarchy() && node.Layer() < top &&
            node.Layer() >= bottom && !FadedOut(node))
            boxes.push_back(SeenBox(node).Grown(Gap));
    });
    return boxes;
}

/// Whether a pill at `box` leaves the front dialog whole, with its title and `foot` under its paper, and `other`, and
/// `keepOff`. With `inBand`, it also keeps to the band between the bars.
bool ClearOfFrontDialog(const Rect& box, std::optional<Span> other, std::span<const Rect> keepOff, bool inBand,
                        float foot = FootDrop)
{
    const PopupBase* dialog = PopupMgr::FrontSheet();
    const Node* paper = dialog ? dialog->Paper() : nullptr;
    if (!paper)
        return true;
    const Span sheet = SpanOf(*paper), pill{box._Min.y, box._Max.y};
    if (inBand && (pill._High > BarFoot || pill._Low < TabTop))
        return false;
    return pill.Overlap({sheet._Low - foot, sheet._High + TitleRise}) == 0 && (!other || pill.Overlap(*other) == 0) &&
           CoveredArea(box, keepOff) == 0;
}

/// Whether the guide's notice shows over `pill`, or within a gap of it.
bool NoticeOver(const Node& pill)
{
    const GuideToastMgr* guide = GuideToastMgr::Find();
    return guide && guide->isActive() && SeenBox(pill).Overlaps(guide->Settled().Grown(Gap));
}

/// Where the pill stands at the stage's own power, `home`: there, unless one of `paws` points across it; then just
/// above them. None where that would cover the guide's notice, `other`, a message already shown, or the top bar.
std::optional<Vec2> ClearOfPaws(Vec2 home, Vec2 size, std::span<const Rect> paws, std::optional<Span> other)
{
    Vec2 at = home;
    for (const Rect& paw : paws)
        if (Rect::Around(at, size).Overlaps(paw))
            at.y = paw._Max.y + size.y / 2;
    if (at == home)
        return home;
    const Rect pill = Rect::Around(at, size);
    const GuideToastMgr* guide = GuideToastMgr::Find();
    if (guide && guide->isActive() && pill.Overlaps(guide->Settled().Grown(Gap)))
        return std::nullopt;
    if ((other && other->Overlap({pill._Min.y, pill._Max.y}) > 0) || pill._Max.y > BarFoot ||
        CoveredArea(pill, paws) > 0)
        return std::nullopt;
    return at;
}

} // namespace

void ToastMgr::Bind(Layout& layout)
{
    _Label = layout["Message"];
    _Lane = layout["Lane"];
    _LaneWidth = _Lane->Size().x;
    _Pill = layout["Pill"];
}

void ToastMgr::Awake()
{
    Notice::_OnToast.Connect(*this, &ToastMgr::Show);
}

void ToastMgr::Show(const std::string& message)
{
    Close(false);
    _Label->SetText(message);
    _UnderTabs.reset();
    Place();
    _Front.reset();
    // A longer message is given longer to be read in: a second for each dozen letters' widths past the first dozen,
    // whatever the script, up to twice the time of a short one.
    const TextLayout& laid = _Label->Laid();
    const double widths = laid.FontSize() > 0 ? laid.Size().x * laid.LineCount() / laid.FontSize() : 0;
    OpenFor(Stay + std::clamp(widths / WidthsASecond - 1, 0.0, Stay));
}

void ToastMgr::Update()
{
    if (!isActive())
        return;
    const Front front{PopupMgr::FrontSheet(), PopupMgr::FrontPaper(), PopupMgr::FrontPopup()};
    if (!_Front)
        _Front = front;
    else if (*_Front != front)
        Close(false); // What it was about has gone, or is behind another screen.
    if (const GuideToastMgr* guide = GuideToastMgr::Find(); isActive() && guide && guide->isActive() != _ByNotice)
        Place(); // The guide's notice has come or gone since: the message lines up with it.
}

void ToastMgr::Place()
{
    const PowerToastMgr* power = PowerToastMgr::Find();
    const std::optional<Span> other = power ? Shown(power, power->Pill()) : std::nullopt;
    _Lane->SetWidth(_LaneWidth);
    _Label->GetNode().InvalidateSize();
    Vec2 size = _Pill->Size();
    const std::vector<Rect> keepOff = KeptClear();
    Vec2 at{0, 0};
    if (const std::optional<float> y = BesideDialog(size, other, Keep::OffTabs))
        at.y = *y;
    else if (const std::optional<float> tabs = _UnderTabs ? _UnderTabs : UnderTappedTabs(size))
        at.y = *(_UnderTabs = tabs);
    else if (const Spot spot = BesidePaper(size, keepOff); spot._Clear)
        at = spot._At;
    else {
        // A long message that finds no room in one line may find it in two or three, beside the plates; where none
        // is clear, the one that hides least of them.
        const auto hides = [&](Vec2 centre) { return CoveredArea(Rect::Around(centre, _Pill->Size()), keepOff); };
        at = spot._At;
        float least = hides(at), width = _LaneWidth;
        for (const float narrow : NarrowLaneWidths) {
            _Lane->SetWidth(narrow);
            _Label->GetNode().InvalidateSize(); // The lane's own width does not arrange what it holds again.
            const Spot found = BesidePaper(_Pill->Size(), keepOff);
            if (const float hidden = found._Clear ? 0 : hides(found._At); hidden < least) {
                at = found._At;
                least = hidden;
                width = narrow;
            }
            if (least == 0)
                break;
        }
        _Lane->SetWidth(width);
        _Label->GetNode().InvalidateSize();
        size = _Pill->Size();
    }
    const float half = size.y / 2;
    // Above the power, or below it where it stands at home under the top bar and no dialog is open.
    if (other && other->Overlap({at.y - half, at.y + half}) > 0) {
        const bool below = other->_High + Gap + 2 * half > BarFoot && !PopupMgr::FrontSheet();
        at = {0, below ? other->_Low - Gap - half : other->_High + Gap + half};
    }
    // Below the guide's notice where they meet; over the open water the two share its centre line, as far as the
    // window lets the message.
    const GuideToastMgr* guide = GuideToastMgr::Find();
    _ByNotice = guide && guide->isActive();
    if (_ByNotice) {
        const Rect notice = guide->Settled();
        if (Span{notice._Min.y, notice._Max.y}.Overlap({at.y - half, at.y + half}) > 0)
            at.y = notice._Min.y - Gap - half;
        if (!PopupMgr::FrontSheet() && !PopupMgr::FrontPaper()) {
            const float reach = std::max(0.0f, ScreenWidth / 2 - Margin - size.x / 2);
            at.x = std::clamp(notice.Centre().x, -reach, reach);
        }
    }
    _Lane->SetPosition(at);
}

std::vector<Rect> ToastMgr::KeptClear()
{
    int hidden = std::numeric_limits<int>::min();
    for (const Ref<Node>& cover : _Covers.Alive())
        if (cover->IsActiveInHierarchy())
            hidden = std::max(hidden, cover->Layer());
    std::vector<Rect> keepOff;
    for (const Ref<Node>& node : _KeepClear.Alive())
        if (node->IsActiveInHierarchy() && node->Layer() >= hidden)
            keepOff.push_back(SeenBox(*node).Grown(Gap));
    return keepOff;
}

void ToastMgr::HidesBelow(Node& cover)
{
    _Covers.Add(cover);
}

void ToastMgr::KeepClear(Node& node)
{
    _KeepClear.Add(node);
}

void GuideToastMgr::Bind(Layout& layout)
{
    _Label = layout["Message"];
    _Spot = layout["Spot"];
    _Plate = layout["Plate"];
    _Water = _Spot->Position();
    _WaterWidth = _Spot->Size().x;
}

Rect GuideToastMgr::Settled() const
{
    const Vec2 top = _Spot->WorldPosition();
    const Vec2 size = _Plate->Size();
    return {top - Vec2(size.x / 2, size.y), top + Vec2(size.x / 2, 0)};
}

void GuideToastMgr::Awake()
{
    Notice::_OnGuideToast.Connect(*this, &GuideToastMgr::Show);
}

void GuideToastMgr::Show(const std::string& message)
{
    // A page or a dialog covers the water: it then stands above them, under the top bar and the stage's plate.
    const bool covered = PopupMgr::FrontPaper() || PopupMgr::FrontSheet();
    _Spot->SetPosition(covered ? Vec2(0, GuideOverPages) : _Water);
    _Spot->SetWidth(covered ? GuideOverPagesWidth : _WaterWidth);
    _Label->SetText(message);
    _Label->GetNode().InvalidateSize();
    if (!covered) {
        // Centred over the water, unless that would hide the cat or a fish on the line: then a little lower, or
        // else just aside from them.
        const Rect plate = Settled();
        const Rect lane{{-ScreenWidth / 2 + CardMargin, plate._Min.y - GuideDrop},
                        {ScreenWidth / 2 - CardMargin, plate._Max.y}};
        _Spot->SetPosition(_Water + ShiftClear(plate, lane, ToastMgr::KeptClear()));
    }
    OpenFor(2 * Stay);
}

void PowerToastMgr::Bind(Layout& layout)
{
    _Pill = layout["Pill"];
    _Label.Power = layout["Power"];
    _Label.Change = layout["Change"];
    _LabelTween = layout["Bump"];
}

void PowerToastMgr::Awake()
{
    Notice::_OnPowerToast.Connect(*this, &PowerToastMgr::Show);
}

void PowerToastMgr::Show(double power, double change)
{
    if (isActive())
        _LabelTween->Restart();
    _Label.Power->SetText(SystemMgr::GetDoubleString(power, true));
    _Label.Change->SetColor(change > 0 ? Palette::Buy : Palette::Alert);
    _Label.Change->SetText(Format(change > 0 ? "(+{0})" : "({0})", SystemMgr::GetDoubleString(change, true)));
    Place();
    if (_Waiting)
        Open(); // Unseen until the dialog that leaves it no room has gone.
    else
        OpenFor(Stay);
    Update(); // Not even for a frame over a story.
}

void PowerToastMgr::Update()
{
    if (!isActive())
        return;
    const bool quiet = PopupMgr::IsQuiet() || _Waiting;
    GetNode().SetAlpha(quiet ? 0.0f : 1.0f);
    if (PopupMgr::IsQuiet()) {
        _Held = true;
        CancelAllInvokes();
    } else if (_Held) { // Back from the story or the lesson: it shows now, for as long as it would have.
        _Held = false;
        Place();
        if (!_Waiting)
            OpenFor(Stay);
    } else if (const bool moved = SystemMgr::GetScene() != _PlacedIn || PopupMgr::FrontPaper() != _PlacedOver.Get();
               !moved && PopupMgr::FrontSheet() != _PlacedBy.Get()) {
        _PlacedBy = PopupMgr::FrontSheet();
        if (_Waiting || OverFrontSheet(*_Pill) || !ClearOfFrontDialog(SeenBox(*_Pill), std::nullopt, {}, false, Gap))
            Place(); // A dialog has opened where it stands, or the one that left it no room has gone.
    } else if (moved || (_Waiting ? !PopupMgr::FrontSheet() : _AbovePaw && NoticeOver(*_Pill))) {
        // Where it stood may be over the plates of this scene, or of the stage the page has left; or the guide's paw,
        // its notice or a message left it no room over the stage, and may have gone; or the notice has come there.
        Place();
    }
}

void PowerToastMgr::GivesWayTo(Node& paw)
{
    _Paws.Add(paw);
}

void PowerToastMgr::Place()
{
    const bool waited = _Waiting;
    _Waiting = false;
    Settle();
    if (waited && !_Waiting && !_Held)
        OpenFor(Stay); // Room has come for it: it shows now, for as long as it would have.
}

void PowerToastMgr::Settle()
{
    _AbovePaw = false;
    _PlacedIn = SystemMgr::GetScene();
    _PlacedBy = PopupMgr::FrontSheet();
    _PlacedOver = PopupMgr::FrontPaper();
    const ToastMgr* toast = ToastMgr::Find();
    const std::optional<Span> other = toast ? Shown(toast, toast->Pill()) : std::nullopt;
    const Vec2 size = _Pill->Size();
    const std::vector<Rect> keepOff = ToastMgr::KeptClear();
    const PopupBase* screen = PopupMgr::FrontPaper();
    const Node* paper = screen ? screen->Paper() : nullptr;
    const Vec2 home{PowerSpot.x + size.x / 2, PowerSpot.y};
    if (const PopupBase* dialog = PopupMgr::FrontSheet()) {
        // The stage's own power shows beside a dialog over the stage, where no page lies under it.
        const bool stage =
            SystemMgr::GetScene() == SceneName::Stage && std::ranges::none_of(PopupMgr::Papers(), [&](PopupBase* page) {
                return page != dialog && page->GetNode().Layer() < dialog->GetNode().Layer();
            });
        std::vector<Rect> besideDialog = keepOff;
        std::ranges::copy(ButtonsBehind(*dialog), std::back_inserter(besideDialog));
        std::ranges::copy(SceneButtonsUnder(*dialog), std::back_inserter(besideDialog));
        if (const std::optional<float> y = BesideDialog(size, other, Keep::OffTop, besideDialog)) {
            // Only where it hides nothing that the dialog leaves in sight; else over the stage's own power, where
            // the dialog leaves that; else it waits unseen for the dialog to go.
            if (ClearOfFrontDialog(Rect::Around({0, *y}, size), other, besideDialog, true)) {
                _Pill->SetPosition({0, *y});
                return;
            }
            // The stage's power has a plate of its own, which shows the dialog's rim above it.
            if (stage && ClearOfFrontDialog(Rect::Around(home, size), other, {}, false, Gap)) {
                _Pill->SetPosition(home);
                return;
            }
            _Waiting = true;
            CancelAllInvokes();
            GetNode().SetAlpha(0);
            return;
        }
    }
    if (!paper && SystemMgr::GetScene() == SceneName::Stage) {
        std::vector<Rect> paws;
        for (const Ref<Node>& paw : _Paws.Alive())
            if (paw->IsActiveInHierarchy() && !FadedOut(*paw)) {
                std::optional<Rect> seen;
                paw->ForEach([&](Node& part) {
                    if (part.GetWidget() && part.IsActiveInHierarchy())
                        seen = seen ? seen->Union(SeenBox(part)) : SeenBox(part);
                });
                if (seen)
                    paws.push_back(seen->Grown(Gap)); // Its picture's margin leaves room for its swing.
            }
        if (const std::optional<Vec2> at = ClearOfPaws(home, size, paws, other)) {
            _Pill->SetPosition(*at);
            _AbovePaw = *at != home;
            return;
        }
        _Waiting = true;
        CancelAllInvokes();
        GetNode().SetAlpha(0);
        return;
    }
    // Its home is centred just below the top bar, between the columns of buttons under its ends and above the cat's
    // ears as the raised view shows them, wherever a panel leaves that room; over a page's title row where a page
    // reaches up to the bar.
    const float half = size.y / 2;
    const float y = BarFoot - Gap - half;
    const float top = paper ? SpanOf(*paper)._High : y;
    if (top > BarFoot) {
        _Pill->SetPosition({0, PageHeader});
        return;
    }
    if (y - half >= top + Gap) {
        _Pill->SetPosition({0, y});
        return;
    }
    // Over the stage it stands aside from the cat and the plates there; where they leave it no room above the panel,
    // it stands below a panel that leaves room there, or else where it hides least of them.
    const Rect pill = Rect::Around({0, y}, size);
    const Rect band{{-ScreenWidth / 2 + Gap, std::min(top + Gap, pill._Min.y)}, {ScreenWidth / 2 - Gap, BarFoot}};
    Vec2 at = Vec2(0, y) + ShiftClear(pill, band, keepOff);
    if (CoveredArea(Rect::Around(at, size), keepOff) > 0 && paper) {
        if (const float below = SpanOf(*paper)._Low - Gap - half; below - half >= TabTop + Gap)
            at = {0, below};
    }
    _Pill->SetPosition(at);
}

} // namespace wl
