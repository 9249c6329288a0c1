/*
 * Works out the slot and size of each child of one node, on demand from `Node::EnsurePlaced`, once
 * the node's own size is settled. Children outside a flow are held by their anchors; the others go
 * in a row, column or grid. Lengths are measured width first, then the height for that width, as
 * wrapped content needs, and measuring recurses through flows below. The results are slots about
 * the parent's centre, with y upwards, and only `ArrangeChildren` writes them to the nodes. A
 * child whose size changes is marked, so that its own children are arranged when next asked for.
 */
#include "engine/scene/Placement.h"

#include "engine/scene/Widget.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace wl {
namespace {

using Nodes = std::vector<Node*>;

/// Where one child goes.
struct Slot {
    Node* _Node;
    Vec2 _Centre, _Size;
};

// Declared ahead because the helpers for rows, columns and grids measure children with these two,
// which in turn call the helpers.
float NaturalWidth(const Node& node, bool least = false);
float HeightFor(const Node& node, float width);

Nodes FlowChildren(const Node& node)
{
    Nodes children;
    // Goes by the child's own flag, not the hierarchy's, so a flow measures the same while
    // something above hides it.
    for (Node& child : node.Children())
        if (child.IsActive() && child.GetPlacement().InFlow())
            children.push_back(&child);
    return children;
}

Vec2 Padding(const Flow& flow)
{
    return flow._PadMin + flow._PadMax;
}

float Gaps(const Flow& flow, size_t count)
{
    // Four children with a gap of 8 take 24. Without the check, an empty flow would get a negative
    // length.
    return count > 1 ? flow._Gap * float(count - 1) : 0;
}

float Sum(const std::vector<float>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0f);
}

std::optional<Vec2> ContentSize(const Node& node, std::optional<float> width)
{
    // On a node with a flow the children decide the size, even if a widget draws it. Without a
    // width, the content is measured unbounded.
    return node.GetWidget() && node.GetFlow()._Kind == FlowKind::none ? node.GetWidget()->NaturalSize(width)
                                                                      : std::nullopt;
}

bool CanShrink(const Node& node)
{
    return !node.GetPlacement()._Width &&
           (node.GetFlow()._Kind != FlowKind::none || (node.GetWidget() && node.GetWidget()->CanShrink()));
}

/// Gives the room that is left to the children that grow.
void Grow(const Nodes& children, std::vector<float>& lengths, float room)
{
    float shares = 0;
    for (const Node* child : children)
        shares += child->GetPlacement()._Grow;
    // A room of 90 between weights 1 and 2 adds 30 and 60. With no weights or no room left the
    // lengths stay as they are, which also avoids dividing by zero.
    for (size_t i = 0; i < children.size() && shares > 0 && room > 0; ++i)
        lengths[i] += room * children[i]->GetPlacement()._Grow / shares;
}

/// Whether each child that grows keeps its least width in its share of the room that the others leave.
bool SharesFit(const Nodes& children, float width)
{
    float shares = 0;
    for (const Node* child : children) {
        shares += child->GetPlacement()._Grow;
        // Leaves in `width` what the growing children share. Of 300 with one fixed child of 100,
        // two equal ones get 100 each, and a least width of 120 fails the test.
        width -= child->GetPlacement()._Grow > 0 ? 0 : NaturalWidth(*child);
    }
    return std::ranges::all_of(children, [&](const Node* child) {
        const float grow = child->GetPlacement()._Grow;
        return grow <= 0 || NaturalWidth(*child, true) <= width * grow / shares;
    });
}

/// The children that grow take only their share of the room, unless the row is even only where they fit it. Where the
/// row is too narrow, its texts give way in proportion.
std::vector<float> RowWidths(const Nodes& children, const Flow& flow, float width)
{
    const bool natural = flow._EvenIfFits && !SharesFit(children, width);
    std::vector<float> widths;
    float shrinkable = 0;
    for (const Node* child : children) {
        // Starting from 0 makes equal weights equally wide, whatever they hold. Starting from the
        // natural width, the weights share only what is left over.
        widths.push_back(child->GetPlacement()._Grow > 0 && !natural ? 0 : NaturalWidth(*child));
        shrinkable += CanShrink(*child) ? widths.back() : 0;
    }
    const float room = width - Sum(widths);
    Grow(children, widths, room);
    // With 200 for a fixed 100 and a text of 150, the room is -50 and the text is scaled by 1 -
    // 50/150 to 100. The floor keeps widths above zero when the fixed children alone are too wide.
    for (size_t i = 0; i < children.size() && room < 0 && shrinkable > 0; ++i)
        if (CanShrink(*children[i]))
            widths[i] *= std::max(0.01f, 1 + room / shrinkable);
    return widths;
}

float WidthInColumn(const Node& child, const Flow& flow, float width)
{
    const Placement& placement = child.GetPlacement();
    // The child's own alignment goes before the flow's, and a fixed width before both.
    if (!placement._Width && placement._Self.value_or(flow._Across) == Align::stretch)
        return width;
    // What cannot shrink keeps its natural width, even if it sticks out of the column.
    return CanShrink(child) ? std::min(NaturalWidth(child), width) : NaturalWidth(child);
}

/// A grid's cells are all as large as its first child, which shares out the width if it has none of its own.
Vec2 GridCell(const Nodes& children, const Flow& flow, float width)
{
    // There must be at least one child; the callers check. For 320 across three columns with a gap
    // of 10, the share is (320 - 20) / 3 = 100.
    const Node& first = *children.front();
    const float share = (width - Gaps(flow, flow._Columns)) / float(flow._Columns);
    const float cellWidth = first.GetPlacement()._Width.value_or(share);
    return {cellWidth, HeightFor(first, cellWidth)};
}

size_t GridLines(const Nodes& children, const Flow& flow)
{
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 lines. The flow needs at least one
    // column.
    return (children.size() + flow._Columns - 1) / flow._Columns;
}

/// Where `least`, the width at which what it holds can still keep to one line.
float NaturalWidth(const Node& node, bool least)
{
    if (const std::optional<float>& width = node.GetPlacement()._Width)
        return *width;
    // A widget without a least width falls through to its natural one.
    if (const Widget* widget = node.GetWidget(); least && widget && node.GetFlow()._Kind == FlowKind::none)
        if (const std::optional<float> width = widget->LeastWidth())
            return *width;
    if (const std::optional<Vec2> size = ContentSize(node, std::nullopt))
        return size->x;
    const Flow& flow = node.GetFlow();
    const Nodes children = FlowChildren(node);
    float width = 0;
    for (const Node* child : children) {
        const float natural = NaturalWidth(*child, least);
        width = flow._Kind == FlowKind::row ? width + natural : std::max(width, natural);
    }
    if (flow._Kind == FlowKind::row)
        width += Gaps(flow, children.size());
    // All columns count as wide as the widest child: 50 in three columns with a gap of 10 makes
    // 170.
    if (flow._Kind == FlowKind::grid)
        width = width * float(flow._Columns) + Gaps(flow, flow._Columns);
    return width + Padding(flow).x;
}

float HeightFor(const Node& node, float width)
{
    if (const std::optional<float>& height = node.GetPlacement()._Height)
        return *height;
    if (const std::optional<Vec2> size = ContentSize(node, width))
        return size->y;
    const Flow& flow = node.GetFlow();
    const Nodes children = FlowChildren(node);
    const float inner = width - Padding(flow).x;
    float height = 0;
    if (flow._Kind == FlowKind::column) {
        for (const Node* child : children)
            height += HeightFor(*child, WidthInColumn(*child, flow, inner));
        height += Gaps(flow, children.size());
    } else if (flow._Kind == FlowKind::row) {
        // The gaps come off first, as in `ArrangeLine`, so that the height is measured at the
        // widths the children will really get.
        const std::vector<float> widths = RowWidths(children, flow, inner - Gaps(flow, children.size()));
        for (size_t i = 0; i < children.size(); ++i)
            height = std::max(height, HeightFor(*children[i], widths[i]));
    } else if (flow._Kind == FlowKind::grid && !children.empty()) {
        const size_t lines = GridLines(children, flow);
        height = GridCell(children, flow, inner).y * float(lines) + Gaps(flow, lines);
    } else {
        // Serves plain nodes, as tall as their tallest child, and empty grids, which come to their
        // padding alone.
        for (const Node* child : children)
            height = std::max(height, HeightFor(*child, child->GetPlacement()._Width.value_or(inner)));
    }
    return height + Padding(flow).y;
}

/// How far from the start something lies that leaves `room` free.
float Lead(Align align, float room)
{
    // `stretch` counts as centred, which shows only when a fixed size leaves room. `between`
    // starts at the edge, as its room goes into the gaps.
    return align == Align::start || align == Align::between ? 0 : align == Align::end ? room : room / 2;
}

/// A box given by its distance from the top left corner of `area`.
Slot SlotAt(Node* node, const Rect& area, Vec2 offset, Vec2 size)
{
    // Offsets run down while y runs up, hence the minus. In an area from -100 to 100 both ways, a
    // box of 40 by 20 at offset 0, 0 has its centre at -80, 90.
    return {node, {area._Min.x + offset.x + size.x / 2, area._Max.y - offset.y - size.y / 2}, size};
}

std::vector<Slot> ArrangeLine(const Nodes& children, const Flow& flow, const Rect& area)
{
    const bool row = flow._Kind == FlowKind::row;
    // Indexes into `Vec2`, 0 for x and 1 for y, so that one loop places both rows and columns.
    const int along = row ? 0 : 1, across = 1 - along;
    const float length = area.Size()[along] - Gaps(flow, children.size());
    std::vector<float> lengths, breadths;
    if (row) {
        lengths = RowWidths(children, flow, length);
        for (size_t i = 0; i < children.size(); ++i) {
            const Placement& placement = children[i]->GetPlacement();
            const bool stretch = !placement._Height && placement._Self.value_or(flow._Across) == Align::stretch;
            breadths.push_back(stretch ? area.Height() : HeightFor(*children[i], lengths[i]));
        }
    } else {
        for (const Node* child : children) {
            breadths.push_back(WidthInColumn(*child, flow, area.Width()));
            // The height depends on the width just pushed. Growing children start from 0 and get
            // theirs below; unlike a row, a column too long for its area is not shrunk.
            lengths.push_back(child->GetPlacement()._Grow > 0 ? 0 : HeightFor(*child, breadths.back()));
        }
        Grow(children, lengths, length - Sum(lengths));
    }

    // Zero, but for rounding, once a child has grown, so alignment along the line matters only
    // when none does. With `between`, a room of 60 among three children widens both gaps by 30.
    const float room = length - Sum(lengths);
    const bool spread = flow._Along == Align::between && children.size() > 1;
    const float gap = flow._Gap + (spread ? room / float(children.size() - 1) : 0);
    std::vector<Slot> slots;
    Vec2 offset, size;
    offset[along] = Lead(flow._Along, room);
    for (size_t i = 0; i < children.size(); ++i) {
        size[along] = lengths[i];
        size[across] = breadths[i];
        const Align align = children[i]->GetPlacement()._Self.value_or(flow._Across);
        offset[across] = Lead(align, area.Size()[across] - breadths[i]);
        slots.push_back(SlotAt(children[i], area, offset, size));
        offset[along] += lengths[i] + gap;
    }
    return slots;
}

std::vector<Slot> ArrangeGrid(const Nodes& children, const Flow& flow, const Rect& area)
{
    const Vec2 cell = GridCell(children, flow, area.Width());
    const Vec2 step = cell + flow._Gap;
    const auto columns = static_cast<size_t>(flow._Columns);
    // Each step includes a gap, one more than the block has, so one is added back. Two lines of 50
    // with a gap of 10 in a height of 200 leave 210 - 120 = 90.
    const float top = Lead(flow._Along, area.Height() + flow._Gap - step.y * float(GridLines(children, flow)));
    // The block is as wide as its widest line and centred; a short last line keeps to its `across` side of it.
    const size_t used = std::min(columns, children.size());
    const float left = (area.Width() + flow._Gap - step.x * float(used)) / 2;
    std::vector<Slot> slots;
    for (size_t i = 0; i < children.size(); ++i) {
        const size_t line = i / columns;
        // With 5 children in 3 columns the second line lacks one, and shifts by nothing, half a
        // step or a whole step for start, centre or end. Full lines lack none.
        const size_t missing = used - std::min(used, children.size() - line * columns);
        const float x = left + Lead(flow._Across, step.x * float(missing)) + step.x * float(i % columns);
        slots.push_back(SlotAt(children[i], area, {x, top + step.y * float(line)}, cell));
    }
    return slots;
}

/// The centre, along one axis, of a box held by its distances from the low and the high edge.
float Anchored(std::optional<float> low, std::optional<float> high, float length, float parentLength)
{
    // Measured from the parent's centre. In a parent of 200, a length of 60 held 10 from the low
    // edge gives 10 - 70 = -60, so the box begins at -90. With both distances it is centred
    // between them.
    const float room = (parentLength - length) / 2;
    if (low && high)
        return (*low - *high) / 2;
    return low ? *low - room : high ? room - *high : 0;
}

/// What has no size of its own fills its parent, unless one edge pins it.
Slot ArrangeFree(Node& node, Vec2 parent)
{
    const Placement& at = node.GetPlacement();
    const Vec2 room =
        parent - Vec2(at._Left.value_or(0) + at._Right.value_or(0), at._Top.value_or(0) + at._Bottom.value_or(0));
    const auto fills = [&](std::optional<float> low, std::optional<float> high) {
        // One edge alone only places the box, which then takes its natural length.
        return (low && high) ||
               (!low && !high && node.GetFlow()._Kind == FlowKind::none && !ContentSize(node, std::nullopt));
    };
    Vec2 size;
    size.x = !at._Width && fills(at._Left, at._Right) ? room.x : NaturalWidth(node);
    const Widget* holder = node.Parent()->GetWidget();
    // A parent that clips may hold something wider than itself, so there the natural width stays.
    if (CanShrink(node) && room.x > 0 && !(holder && holder->Clips()))
        size.x = std::min(size.x, room.x);
    // Comes after the width is final, since content may wrap to it.
    size.y = !at._Height && fills(at._Bottom, at._Top) ? room.y : HeightFor(node, size.x);
    return {&node,
            {Anchored(at._Left, at._Right, size.x, parent.x), Anchored(at._Bottom, at._Top, size.y, parent.y)},
            size};
}

} // namespace

void Arranger::ArrangeChildren(Node& parent)
{
    const auto apply = [](const Slot& slot) {
        slot._Node->_Slot = slot._Centre;
        // Compared before the size is overwritten. A child that only moved keeps its arrangement,
        // because slots below count from its own centre.
        slot._Node->_Arranged = slot._Node->_Arranged && slot._Node->_Size == slot._Size;
        slot._Node->_Size = slot._Size;
    };
    parent._Arranged = true;
    const Flow& flow = parent._Flow;
    // Children outside the flow are placed against the whole box, padding included.
    for (Node& child : parent.Children())
        if (!child._Pinned && (flow._Kind == FlowKind::none || !child._Placement.InFlow()))
            apply(ArrangeFree(child, parent._Size));
    if (flow._Kind == FlowKind::none)
        return;

    const Nodes children = FlowChildren(parent);
    if (children.empty())
        return;
    // The box less its padding, about its centre: 200 by 100 with 10 on each side runs from -90,
    // -40 to 90, 40.
    const Rect area{flow._PadMin - parent._Size / 2.0f, parent._Size / 2.0f - flow._PadMax};
    std::ranges::for_each(
        flow._Kind == FlowKind::grid ? ArrangeGrid(children, flow, area) : ArrangeLine(children, flow, area), apply);
}

} // namespace wl
