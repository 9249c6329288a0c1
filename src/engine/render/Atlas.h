#pragma once

#include "engine/Math.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace wl {

struct Glyph;
struct Picture;

/// What becomes of a picture's colours in the atlas.
enum class Shade {
    Full,
    Grey,
    Silhouette, ///< White wherever it is solid, to be tinted.
};

/// Where some pixels lie on the graphics card.
struct AtlasRegion {
    SDL_Texture* _Texture = nullptr; ///< Null if there are no pixels.
    Vec2 _BottomLeft{}, _TopRight{}; ///< Texture coordinates.
    Rect _GlyphBox;                  ///< For a glyph: what the pixels cover, in ems from its origin.
    bool _Shared = false;            ///< Whether the texture is a page that holds others too.
    /// For a picture: lines that cut off its clear corners, in fractions of the region, and the share that they leave.
    std::vector<EdgeCut> _Cuts;
    float _Kept = 1;

    /// The texture coordinates of a point given in fractions from the bottom left.
    Vec2 At(Vec2 fraction) const { return _BottomLeft + (_TopRight - _BottomLeft) * fraction; }
};

/// A glyph to be laid into a picture of some text, at a place in that picture's pixels, x right and y down.
struct GlyphStamp {
    const Glyph* _Glyph = nullptr;
    int _Pixels = 0;             ///< To the em, as the glyph is rendered.
    float _OutlinePixels = 0;    ///< Of the rendered glyph.
    Vec2 _TopLeft, _BottomRight; ///< Where the region of `Find(glyph)` lands.
    Color _Color;
};

/// Keeps the pictures and glyphs that are being drawn on a few large textures, each at about the size at which it is
/// drawn. Whatever appears together was loaded together, so a screen takes few batches.
class Atlas {
public:
    explicit Atlas(SDL_Renderer* renderer);

    /// False only for SDL's software renderer, which cannot blend such colours.
    bool IsPremultiplied() const { return _Premultiplied; }
    /// How the colours that the atlas holds are blended: an `SDL_BlendMode`.
    int BlendMode() const;

    /// Frees memory if too much is held. Regions stay valid until the next call.
    void BeginFrame();
    /// How many times it has let pixels go: a place on a texture that held some may since hold others.
    std::int64_t Drops() const { return _Drops; }

    /// The inked part of a picture, halved in size `halvings` times.
    const AtlasRegion& Find(const Picture& picture, int halvings, Shade shade);
    /// The inked part of a picture that is larger than it is drawn, shrunk once to `pixelsPerUnit`, the screen's, so
    /// that it lands one pixel to one. The screen's pixel size, `pixelsPerUnit`, names it: a new size is a new entry.
    /// Its pixels cover `FittedInked`.
    const AtlasRegion& FindFitted(const Picture& picture, float pixelsPerUnit, Shade shade);
    /// The inked part of a picture, in fractions of it, widened to whole pixels of a screen with `pixelsPerUnit`.
    static Rect FittedInked(const Picture& picture, float pixelsPerUnit);
    const AtlasRegion& Find(const Glyph& glyph, int pixels, float outlinePixels);
    /// Some text laid once into a picture of `width` x `height` pixels, as the glyphs would show drawn one by one in
    /// turn: made when `key` is asked for in two frames running. Null until then, and if it is too large to share a
    /// page.
    const AtlasRegion* FindText(std::uint64_t key, int width, int height, std::span<const GlyphStamp> stamps);

private:
    using Texture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

    /// A row of a page, filled from the left with images of about its height.
    struct Shelf {
        SDL_Texture* _Page;
        int _Top, _Height, _Used;
    };
    struct Entry {
        AtlasRegion _Region;
        Texture _OwnTexture{nullptr, nullptr}; ///< For an image too large to share a page.
        int _OwnPixels = 0;
        std::int64_t _LastFrame = 0;
    };

    Image Compose(int width, int height, std::span<const GlyphStamp> stamps);
    const Image& GlyphImage(const Glyph& glyph, int pixels, float outlinePixels);
    Entry& Look(std::uint64_t key, const Picture& picture, Shade shade,
                const std::function<void(Image&, Vec2&)>& resize);
    Texture MakeTexture(int width, int height) const;
    Shelf& ShelfFor(int width, int height, std::vector<Shelf>& shelves);
    void Upload(Entry& entry, Image image, Vec2 usedSize, std::vector<Shelf>& shelves);
    void Upload(Entry& entry, Image image, Vec2 usedSize) { Upload(entry, std::move(image), usedSize, _Shelves); }
    void DropIdleLargeImages();

    SDL_Renderer* _Renderer;
    bool _Premultiplied;
    int _PageSize, _MaxTextureSize;
    std::vector<Texture> _Pages;
    Texture _SparePage{nullptr, nullptr}; ///< Empty, made ahead of need.
    int _PageUsed = 0;
    std::vector<Shelf> _Shelves;
    std::unordered_map<std::uint64_t, Entry> _Entries;
    /// Text changes often, so its pictures have shelves of their own, which are emptied and filled afresh once they
    /// hold too much.
    std::vector<Shelf> _TextShelves;
    std::unordered_map<std::uint64_t, Entry> _Texts;
    std::unordered_map<std::uint64_t, std::int64_t> _TextSightings; ///< The frame in which each was last seen.
    std::unordered_map<std::uint64_t, Image> _GlyphImages;
    std::int64_t _OwnPixels = 0;
    std::int64_t _TextPixels = 0;
    std::int64_t _Frame = 0;
    bool _LoadedInFrame = false;
    std::int64_t _Drops = 0;
};

} // namespace wl
