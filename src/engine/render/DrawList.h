#pragma once

#include "engine/render/Polygon.h"

#include <SDL_render.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace wl {

class Atlas;

/// What a polygon is filled with. Polygons of one material can be drawn in one call.
struct Material {
    SDL_Texture* _Texture = nullptr; ///< Null for plain colour.
    bool _Additive = false;
    /// Hides what lies behind it wholly, so it needs no blending.
    bool _Opaque = false;
    /// Lies straight, and may be sampled at the nearest pixel where its pixels fall one to one on the screen's.
    bool _Nearest = false;
    /// Shows one colour of the texture wherever it lies, so that sampling the nearest pixel is always exact.
    bool _Plain = false;

    /// Keeps out of the batches of what is not, so that it is drawn unblended whatever is drawn beside it.
    bool _Apart = false;

    /// Whether the two may be drawn in one batch, which is then blended and smoothed if either needs it.
    bool Joins(const Material& other) const
    {
        return _Texture == other._Texture && _Additive == other._Additive && _Apart == other._Apart;
    }
};

/// A frame's polygons, in screen units. It drops or trims those that something opaque covers, clips the rest itself,
/// and lets each join an earlier batch of its material wherever that changes no overlap.
class DrawList {
public:
    DrawList(SDL_Renderer* renderer, const Atlas& atlas);

    /// Starts a frame that will fill `viewport`, in pixels.
    void Begin(const SDL_Rect& viewport);
    float PixelsPerUnit() const { return float(_Viewport.h) / ScreenHeight; }
    /// Between units and the screen's pixels, y down.
    Vec2 ToPixels(Vec2 position) const;
    Vec2 ToUnits(Vec2 pixels) const;

    void PushClip(const Rect& rect);
    void PopClip();
    const Rect& Clip() const { return _Clips.back(); }

    void Add(Material material, std::span<const Vertex> corners);
    /// Promises that what is added next hides all that was added so far within `rect`, and lets no light through at
    /// all further than `margin` inside its edges.
    void Cover(const Rect& rect, float margin = 0);
    /// Paints the whole screen one opaque colour over all that was added so far. Clearing costs far less than a
    /// polygon as large.
    void Fill(Color color);
    const std::optional<Color>& Filled() const { return _Fill; }
    /// The parts of the viewport, in pixels, that nothing opaque hides: only they need clearing before the batches.
    std::vector<SDL_Rect> Uncovered() const;

    /// What is added from here to `EndGroup` is a group named `id`, which usually stands still. A run of its pieces
    /// that has added the same for a while is laid once into a picture, as the screen would blend it and in step with
    /// its pixels, and is then drawn as one quad until what it adds changes: a software renderer no longer pays for
    /// its overlapping parts. A picture is let go in the first frame that does not draw its run.
    void BeginGroup(std::uint64_t id);
    /// Starts a piece of the group: what a widget adds. A piece that changed lately, or adds light, is drawn as it
    /// comes, between the pictures of the runs around it.
    void BeginPiece();
    void EndGroup();

    /// Makes the batches, which `Submit` draws.
    void End();
    void Submit() const;
    int BatchCount() const { return static_cast<int>(_BatchCount); }

private:
    struct Item {
        Material _Material;
        std::size_t _First, _Count;
        Rect _Visible;
        bool _Whole; ///< Nothing of it lies outside `_Visible`.
        /// If any, the rects of `_Pieces` that are left of it, in place of `_Visible`.
        std::size_t _FirstPiece, _PieceCount;
    };
    struct Covering {
        Rect _Rect;
        std::size_t _ItemsBelow;
    };
    /// The cells of a coarse grid over the screen that a rect touches.
    struct Cells {
        static constexpr int Size = 16, Rows = int(ScreenHeight) / Size + 1;

        explicit Cells(const Rect& rect);
        std::uint64_t _Columns;
        int _FirstRow, _LastRow;
    };
    struct Batch {
        Material _Material;
        /// Holds so much that needs no smoothing that nothing which does may join it.
        bool _KeptSharp = false;
        std::vector<SDL_Vertex> _Vertices;
        std::vector<int> _Indices;
        std::array<std::uint64_t, Cells::Rows> _Touched{};

        bool Touches(const Cells& cells) const;
    };

    using Texture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;
    struct Group {
        std::uint64_t _Id = 0;
        int _Fills = 0; ///< A fill in between drops what the group added.
        /// Where each piece's items and coverings start.
        std::vector<std::pair<std::size_t, std::size_t>> _Pieces;
    };
    /// What each piece of a group added when the group was last drawn, and since when.
    struct SeenPiece {
        std::uint64_t _Key;
        std::int64_t _Since;
    };
    struct Seen {
        std::vector<SeenPiece> _Pieces;
        std::int64_t _Frame = 0;
    };
    /// What a run of a group's pieces added when it was last drawn, and its picture once it has stood still.
    struct Still {
        std::uint64_t _Key = 0;
        std::int64_t _Frame = 0;
        int _Runs = 0;                   ///< Frames running that it added the same.
        SDL_Texture* _Texture = nullptr; ///< The page, or `_Own`, once it is laid.
        Texture _Own{nullptr, nullptr};
        Rect _Uv;            ///< Where it lies on its texture, y down.
        SDL_Rect _Box{};     ///< Its pixels on the screen.
        bool _Tried = false; ///< The picture was asked for, made or not.
    };

    std::uint64_t KeyOf(std::size_t firstItem, std::size_t endItem, std::size_t firstCovering,
                        std::size_t endCovering) const;
    /// Lays those items into a picture of the screen's pixels in the still's box, premultiplied or not as the atlas
    /// is. It stays without a texture if it cannot.
    void Lay(Still& still, std::size_t firstItem, std::size_t endItem, std::size_t firstCovering,
             std::size_t endCovering);
    /// Null, and logged, if it cannot.
    Texture MakeTexture(int width, int height, bool target) const;
    void TrimCovered();
    Batch& BatchFor(Material material, const Cells& cells, bool large);
    void Append(const Item& item, const Rect& visible, std::span<const Vertex> corners);
    SDL_Vertex Convert(const Vertex& corner, bool additive) const;
    /// Whether a straight polygon of a texture shows its pixels at their own size, each on one of the screen's.
    bool LiesOnPixels(SDL_Texture* texture, std::span<const Vertex> corners) const;

    SDL_Renderer* _Renderer;
    const Atlas& _Atlas;
    SDL_Rect _Viewport{};
    std::vector<Rect> _Clips{Rect::Screen()};
    std::vector<Vertex> _Corners;
    std::vector<Item> _Items;
    std::vector<Covering> _Coverings;
    std::vector<Rect> _Hidden; ///< Where what is added hides the backdrop wholly, in whatever order.
    std::vector<Rect> _Pieces;
    std::optional<Color> _Fill;
    std::vector<Batch> _Batches; ///< Those beyond the count are kept for their memory.
    std::size_t _BatchCount = 0;

    std::int64_t _Frame = 0;
    int _Fills = 0;
    bool _InGroup = false;
    Group _Group;
    std::unordered_map<std::uint64_t, Seen> _Seen;
    std::vector<SeenPiece> _PiecesSeen;
    std::vector<bool> _Steady;
    std::unordered_map<std::uint64_t, Still> _Stills;
    std::unique_ptr<DrawList> _Layer; ///< Lays groups into pictures.
    Texture _Page{nullptr, nullptr};  ///< As large as the viewport.
    SDL_Point _PageSize{};
    Texture _Target{nullptr, nullptr}; ///< To draw on and read back from, where the atlas does not premultiply.
    SDL_Point _TargetSize{};
    bool _FlipsTargets = false;
};

} // namespace wl
