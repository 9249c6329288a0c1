/*
 * Shows a long list with a small pool of rows. Each row has a place, counted from the start of the
 * list, and place modulo pool size picks the slot that draws it, so scrolling redraws only the
 * rows whose place has changed. SetList forgets the places, Recycle grows the pool and finds the
 * places in view, and Place sizes, numbers and draws one row. Positions depend on the window's
 * size, so Update places everything anew when that changes.
 */
#include "scenes/core/DynamicScroll.h"

#include "engine/layout/Blueprint.h"
#include "scenes/core/kit/HoldRepeat.h"

namespace wl {

WL_ELEMENT(DynamicScroll);

namespace {

int Modulo(int value, int count)
{
    // The plain remainder of a negative value is negative; here -1 of 5 gives 4, which a loop
    // scrolled backwards needs.
    return (value % count + count) % count;
}

} // namespace

void DynamicScroll::Load(Attributes& attributes)
{
    ScrollView::Load(attributes);
    _Cell = attributes.Require<float>("cell");
    attributes.Read("columns", _Columns);
    attributes.Read("spacing", _Spacing);
    attributes.Read("margin", _Margin);
    attributes.Read("endMargin", _EndMargin);
    attributes.Read("loop", _Loop);
    attributes.Read("centerLast", _CenterLast);
    if (attributes.Get("paged", false))
        _Snap = Step();
    const bool blanks = attributes.Get("blanks", false);
    const std::span<const Blueprint> children = attributes.TakeChildren();
    const size_t layouts = blanks ? 2 : 1;
    if (children.size() < layouts || children.size() > layouts + 1 || _Columns < 1 || _Cell <= 0)
        attributes.Fail("a list needs a cell, a column and the layout of one row, and of a blank place with blanks");
    // Read from the back: the row's layout is last, the blank's just before it, and one more at
    // the front is the message for an empty list.
    _RowLayout = &children.back();
    _BlankLayout = blanks ? &children[children.size() - 2] : nullptr;
    _EmptyLayout = children.size() > layouts ? &children.front() : nullptr;
}

void DynamicScroll::Bind(Layout&)
{
    _Content = GetNode().AddChild();
    // Blank places lie under the rows.
    if (_BlankLayout)
        _Blanks = _Content->AddChild();
    if (_EmptyLayout) {
        _Empty = _EmptyLayout->Instantiate(GetNode());
        _Empty->SetActive(false);
    }
    // One row now, so that a fault in its layout shows at load; the others when the list is first filled.
    AddRow();
}

void DynamicScroll::AddRow()
{
    Node& row = _RowLayout->Instantiate(*_Content, false);
    _ItemPool.push_back({row.Get<DynamicScrollItem>()});
}

float DynamicScroll::ContentLength() const
{
    // Rounds up, so 7 items in 3 columns take 3 lines.
    const int lines = (_ItemCnt + _Columns - 1) / _Columns;
    // Each line counts a spacing after it, and the last one's is taken off again.
    return float(lines) * Step() - _Spacing + 2 * _Margin + (Loops() ? 0 : _EndMargin);
}

void DynamicScroll::SetList(int count, bool reset)
{
    _ItemCnt = std::max(count, 0);
    if (_Empty)
        _Empty->SetActive(_ItemCnt == 0);
    // A row without a place is drawn anew by the next recycling.
    for (Slot& slot : _ItemPool)
        slot._Place.reset();
    if (reset || Clamped(Offset()) != Offset())
        SetOffset(reset ? 0 : Clamped(Offset()));
    else
        Recycle(false);
}

void DynamicScroll::Clear()
{
    // SetList shows the message for an empty list, so it can only be hidden afterwards.
    SetList(0);
    if (_Empty)
        _Empty->SetActive(false);
}

void DynamicScroll::SetScreen()
{
    // By index, since a redraw that made the pool grow would invalidate iterators.
    for (size_t i = 0; i < _ItemPool.size(); ++i)
        if (_ItemPool[i]._Item->IsActive())
            _ItemPool[i]._Item->SetScreen();
}

DynamicScrollItem* DynamicScroll::GetItem(int num) const
{
    for (const Slot& slot : _ItemPool)
        if (slot._Item->IsActive() && slot._Item->GetNum() == num)
            return slot._Item.Get();
    return nullptr;
}

void DynamicScroll::ShowRow(int num)
{
    const int line = num / _Columns;
    const float start = float(line) * Step();
    const float end = MaxOffset();
    // Past the list's end it stops on a whole line rather than at the end, where that still shows this row whole:
    // the first row in view is then not cut at the top, and the one cut at the foot reads as more to come.
    const float whole = std::floor(end / Step()) * Step();
    // With steps of 110, cells of 100, no margin, a view of 350 and a greatest offset of 740, row
    // 7 starts at 770 and stops the list at 660, where it ends at 870 of 1010. Row 9 ends at 1090,
    // so it falls through to the clamped 740.
    if (!Loops() && start > end && whole + ViewLength() >= start + _Cell + 2 * _Margin)
        return SetOffset(whole);
    SetOffset(Clamped(start));
}

void DynamicScroll::SpringToRow(int num)
{
    if (Loops() || _Columns <= 0)
        return;
    const int line = num / _Columns;
    const float start = float(line) * Step();
    const bool last = line == (_ItemCnt - 1) / _Columns;
    const float end = start + _Cell + 2 * _Margin + (last ? _EndMargin : 0);
    // Measured from where a running glide will end, so that calls in quick succession build on
    // each other.
    const float target = SpringTarget();
    if (start < target)
        SpringTo(start);
    else if (end > target + ViewLength())
        SpringTo(end - ViewLength());
}

float DynamicScroll::CutAtStart() const
{
    const float into = Offset() - _Margin;
    if (Loops() || into <= 0)
        return std::max(Offset(), 0.0f);
    const float place = std::fmod(into, Step());
    // With steps of 110, being 30 into a line gives 30, and being 100 into it gives 10, the
    // distance to the next.
    return std::min(place, Step() - place);
}

int DynamicScroll::FirstRow() const
{
    return _ItemCnt > 0 ? Modulo(static_cast<int>(std::lround(SpringTarget() / Step())) * _Columns, _ItemCnt) : 0;
}

void DynamicScroll::Update()
{
    ScrollView::Update();
    if (_ItemCnt > 0 && GetNode().Size() != _Window)
        Recycle(true);
}

void DynamicScroll::Recycle(bool replace)
{
    // Comes before the return for an empty list, so that blanks left from an earlier filling are
    // hidden too.
    PlaceBlanks();
    if (_ItemCnt == 0) {
        for (const Slot& slot : _ItemPool)
            slot._Item->SetActive(false);
        return;
    }
    _Window = GetNode().Size();
    // One line more than fits, since lines may be cut at both ends: a view of 350 with steps of
    // 110 needs 4 + 1.
    const int wanted = (static_cast<int>(std::ceil(ViewLength() / Step())) + 1) * _Columns;
    // A larger pool changes which slot a place falls to, so each added row forces all of them to
    // be placed again.
    for (; std::ssize(_ItemPool) < (Loops() ? wanted : std::min(wanted, _ItemCnt)); replace = true)
        AddRow();

    const auto poolSize = static_cast<int>(_ItemPool.size());
    int first = static_cast<int>(std::floor((Offset() - _Margin) / Step())) * _Columns;
    // Keeps the pool within the list: with 10 items and 5 rows, the first place is at most 5.
    if (!Loops())
        first = std::clamp(first, 0, std::max(0, _ItemCnt - poolSize));
    // With 5 rows, going from places 0 to 4 on to 1 to 5 changes only slot 0, which leaves place 0
    // and takes place 5.
    for (int place = first; place < first + poolSize; ++place)
        if (Slot& slot = _ItemPool[Modulo(place, poolSize)]; replace || slot._Place != place)
            Place(slot, place);
}

void DynamicScroll::Place(Slot& slot, int place)
{
    slot._Place = place;
    DynamicScrollItem& item = *slot._Item;
    Node& row = item.GetNode();
    // The pool does not shrink with the list, so rows beyond a shorter list are hidden.
    if (!Loops() && place >= _ItemCnt)
        return row.SetActive(false);

    auto [size, corner] = Cell(place);
    // A short last line of a grid that does not loop may stand in the middle, as a reward board's does.
    const int across = 1 - _Axis;
    const int line = (place - Modulo(place, _Columns)) / _Columns;
    // One item left in 3 columns of 100 with a spacing of 10 moves by 2 * 110 / 2 = 110, into the
    // middle column.
    if (_CenterLast && !Loops() && line == (_ItemCnt - 1) / _Columns)
        corner[across] += float(_Columns - (_ItemCnt - line * _Columns)) * (size[across] + _Spacing) / 2;
    row.SetSize(size);
    // Turns a top left corner with y down into an offset between centres with y up: in a window
    // 350 high, a row of 100 at the top lands at 125.
    row.SetPosition((corner + (size - _Window) / 2.0f) * Vec2(1, -1));

    const int num = Modulo(place, _ItemCnt);
    // A button held down in this row would otherwise go on repeating for another number. The
    // number must also be set before SetScreen, which draws from it.
    if (std::exchange(item._Num, num) != num)
        HoldRepeat::StopBelow(row);
    row.SetName(std::to_string(num));
    row.SetActive(true);
    item.SetScreen();
}

std::pair<Vec2, Vec2> DynamicScroll::Cell(int place) const
{
    const int across = 1 - _Axis;
    const int column = Modulo(place, _Columns);
    // Taking the column off first makes the division exact for negative places as well: place -1
    // in 3 columns is column 2 of line -1.
    const int line = (place - column) / _Columns;
    Vec2 size, corner;
    size[_Axis] = _Cell;
    // A window of 320 without margin, with 3 columns and a spacing of 10, gives (320 + 10) / 3 -
    // 10 = 100.
    size[across] = (_Window[across] - 2 * _Margin + _Spacing) / float(_Columns) - _Spacing;
    corner[_Axis] = _Margin + float(line) * Step();
    corner[across] = _Margin + float(column) * (size[across] + _Spacing);
    return {size, corner};
}

void DynamicScroll::PlaceBlanks()
{
    if (!_Blanks)
        return;
    // Cell reads the window's size, and Recycle calls this before setting it itself.
    _Window = GetNode().Size();
    // The free places of the last line and of every whole line below it that the window still shows; none while the
    // list says that it is empty or goes round.
    int places = 0;
    if (_ItemCnt > 0 && !Loops() && !_CenterLast) {
        const int lines = (_ItemCnt + _Columns - 1) / _Columns;
        const auto inView = static_cast<int>(std::floor((ViewLength() - 2 * _Margin + _Spacing) / Step()));
        // 4 items in 3 columns fill 2 lines; if 3 lines fit the window, 3 * 3 - 4 = 5 places are
        // free.
        places = std::max(lines, inView) * _Columns - _ItemCnt;
    }
    // Blanks are only added, and the surplus is hidden below, to be used again when the list gets
    // shorter.
    while (std::cmp_less(_Blanks->ChildCount(), places))
        _BlankLayout->Instantiate(*_Blanks);
    for (int i = 0; std::cmp_less(i, _Blanks->ChildCount()); ++i) {
        Node& blank = _Blanks->Child(size_t(i));
        blank.SetActive(i < places);
        if (i >= places)
            continue;
        const auto [size, corner] = Cell(_ItemCnt + i);
        blank.SetSize(size);
        blank.SetPosition((corner + (size - _Window) / 2.0f) * Vec2(1, -1));
    }
}

} // namespace wl
