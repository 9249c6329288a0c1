/// How a node is sized and placed in its parent, and how it lines up its own children.
#pragma once

#include "base/Enum.h"
#include "engine/Math.h"

#include <optional>
#include <string>

namespace wl {

class Node;

WL_ENUM(Align, start, center, end, stretch, between)
WL_ENUM(FlowKind, none, row, column, grid)

struct Placement {
    std::optional<float> _Width, _Height;
    /// Distances from the parent's edges. Two opposite ones stretch the node; any takes it out of the parent's flow.
    std::optional<float> _Left, _Right, _Top, _Bottom;
    float _Grow = 0;            ///< Its share of the room that is left along the parent's flow.
    std::optional<Align> _Self; ///< Across the parent's flow, in place of the parent's choice.
    bool _Float = false;        ///< Out of the parent's flow, at its centre.

    bool InFlow() const { return !_Float && !_Left && !_Right && !_Top && !_Bottom; }
};

/// Hidden children are skipped.
struct Flow {
    FlowKind _Kind = FlowKind::none;
    float _Gap = 0;
    Vec2 _PadMin{0, 0};            ///< Left and bottom.
    Vec2 _PadMax{0, 0};            ///< Right and top.
    Align _Across = Align::center; ///< For a grid: where a short last line goes.
    Align _Along = Align::center;
    int _Columns = 1;
    bool _SameFont = false; ///< The labels below it that are set at one size shrink together, to the smallest of them.
    /// Where given, only the labels of this name shrink together: the names on a shelf of cards, not their prices.
    std::string _SameFontName;
    /// A row whose growing children share its room evenly while each keeps its least width in its share, and where
    /// one cannot, start from their natural widths and share out what is left: tabs of one width while every caption
    /// fits its own, and tabs as wide as their captions where one does not.
    bool _EvenIfFits = false;
};

/// The layout algorithm: widths first, then the heights that follow from them. It is lazy, so that an undrawn game
/// measures nothing: a node arranges its children only when one of them is drawn, hit or asked where it is.
class Arranger {
public:
    static void ArrangeChildren(Node& parent);
};

} // namespace wl
