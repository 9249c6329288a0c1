/// A list or grid of any length, shown with a ring of just enough rows to cover its window. A row that leaves at one
/// end is renumbered and redrawn at the other.
///
/// Its layout element holds the row's layout, whose class derives from DynamicScrollItem, and before that, optionally,
/// what to show when the list has been filled with nothing. With `blanks`, a layout just before the row's is drawn in
/// each free place of a grid that does not loop, up to the end of its window, so that a short grid reads as places to
/// fill rather than as an empty ground.
#pragma once

#include "engine/ui/ScrollView.h"
#include "scenes/core/DynamicScrollItem.h"

#include <algorithm>

namespace wl {

class Blueprint;

class DynamicScroll : public ScrollView {
public:
    /// Sets the row count and draws every row in view; `reset` also goes back to the start.
    void SetList(int count, bool reset = true);
    /// Redraws the rows that are shown.
    void SetScreen();
    /// Takes the rows away without showing the message for an empty list. It then lets presses through.
    void Clear();
    int GetCnt() const { return _ItemCnt; }
    /// A row's length along the list, which the next `SetList` places its rows by.
    float CellLength() const { return _Cell; }
    void SetCellLength(float cell) { _Cell = std::max(cell, 1.0f); }
    /// After the last row comes the first again, if there is more than one.
    void SetLoop(bool loop) { _Loop = loop; }

    /// The row that shows this number, or null while it is out of view.
    DynamicScrollItem* GetItem(int num) const;
    size_t PoolSize() const { return _ItemPool.size(); }
    /// Jumps so that this row comes first, as far as the list's end allows; near the end, to the last whole line
    /// from which this row still shows whole.
    void ShowRow(int num);
    /// Glides just far enough that this row stands whole in the window, margin included.
    void SpringToRow(int num);
    /// Glides that many cells forward, or back.
    void SpringMove(int cells) { SpringTo(std::round(SpringTarget() / Step() + float(cells)) * Step()); }
    /// The row nearest to the start of the window, or to where that is gliding: a paging list's page.
    int FirstRow() const;
    /// How long its rows and margins are along it, whatever its window.
    float RowsLength() const { return ContentLength(); }
    /// The room after the last line, on top of the margin; none in a loop.
    float EndRoom() const { return Loops() ? 0 : _EndMargin; }

    bool TakesPointer() const override { return _ItemCnt > 0; }
    /// How far into the line that stands first the window starts, or how near the next line is, whichever is less:
    /// none with a line whole at the start, and no jump as one line gives way to the next.
    float CutAtStart() const override;

private:
    struct Slot {
        Ref<DynamicScrollItem> _Item;
        std::optional<int> _Place; ///< Its place in the list, which in a loop may lie beyond the count.
    };

    /// A scroll view's, and `cell` (a row's length along the list), `columns`, `spacing`, `margin`, `endMargin`
    /// (room after the last line on top of the margin), `loop` and `paged` (it comes to rest on whole cells).
    void Load(Attributes& attributes) override;
    void Bind(Layout& layout) override;
    void Update() override;
    float ContentLength() const override;
    float Clamped(float offset) const override { return Loops() ? offset : ScrollView::Clamped(offset); }
    void OnScrolled() override { Recycle(false); }

    bool Loops() const { return _Loop && _ItemCnt > 1; }
    float Step() const { return _Cell + _Spacing; }
    void AddRow();
    void Recycle(bool replace);
    void Place(Slot& slot, int place);
    /// The size and the top left corner, in the content, of a place's row.
    std::pair<Vec2, Vec2> Cell(int place) const;
    void PlaceBlanks();

    const Blueprint* _RowLayout = nullptr;
    const Blueprint* _EmptyLayout = nullptr;
    const Blueprint* _BlankLayout = nullptr;
    Ref<Node> _Empty, _Blanks;
    std::vector<Slot> _ItemPool;
    int _ItemCnt = 0;
    bool _Loop = false;
    bool _CenterLast = false;
    int _Columns = 1;
    float _Cell = 0;
    float _Spacing = 0;
    float _Margin = 0;
    float _EndMargin = 0;
    Vec2 _Window{0, 0}; ///< The size for which the rows were placed.
};

} // namespace wl
