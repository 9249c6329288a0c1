/*
 * Turns pictures, glyphs and whole texts into places on textures, loading each when it is first
 * asked for and finding it by a packed key afterwards. A miss gets the pixels, shrinks or composes
 * them, and hands them to Upload, which puts small images on shelves of shared pages and gives
 * large ones a texture of their own. BeginFrame has to open each frame: it advances the frame
 * counter by which age is judged, and it alone gives up textures and shelf space, so regions stay
 * good in between.
 */
#include "engine/render/Atlas.h"

#include "base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Picture.h"
#include "engine/render/PicturePack.h"
#include "engine/text/Fonts.h"

#include <SDL_render.h>

namespace wl {
namespace {

/// Not a power of two, whose rows would all compete for the same cache lines of a software renderer.
constexpr int WantedPageSize = 2560;
// A fifth page can still be opened in the middle of a frame; the next BeginFrame then drops them
// all.
constexpr std::size_t MaxPages = 4;
constexpr int MaxSharedPixels = 512 * 512;
// At four bytes a pixel, this is 128 MB.
constexpr std::int64_t MaxOwnPixels = 32'000'000;
// Shelf heights are multiples of this, so that images of nearly the same height can share a shelf.
constexpr int ShelfStep = 8;
/// Pixels of text laid in since its shelves were last emptied, beyond which they are emptied at the next frame.
constexpr std::int64_t MaxTextPixels = 2'000'000;
/// Texts that were seen once and not yet laid, beyond which those not seen in the last frame are forgotten.
constexpr std::size_t MaxTextSightings = 4096;
/// Glyphs kept in memory to lay text with, beyond which they are rendered afresh.
constexpr std::size_t MaxGlyphImages = 1000;

// The source factor is one because the colours are already multiplied by their alpha. White at
// half coverage is stored as about 128 and added to half of what lies beneath.
SDL_BlendMode PremultipliedBlend()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// A renderer that reports no limit gives 0, which becomes the largest int. The info starts zeroed,
// so a failed query ends the same way.
int MaxTextureSize(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const int size = std::min(info.max_texture_width, info.max_texture_height);
    return size > 0 ? size : std::numeric_limits<int>::max();
}

// Bit 63 tells glyphs from pictures, the serial starts at bit 32, the size at bit 16 and the
// variant at bit 0. Nothing is masked, so no value may be negative, and size and variant must stay
// below 65,536, or they would spill into their neighbours. Picture 3, halved twice, in Grey is 3
// << 32 | 2 << 16 | 1.
std::uint64_t Key(bool isGlyph, int serial, int size, int variant)
{
    return std::uint64_t(isGlyph) << 63 | std::uint64_t(serial) << 32 | std::uint64_t(size) << 16 |
           std::uint64_t(variant);
}

Image Chequerboard()
{
    constexpr int Size = 64, Square = 16;
    Image image(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x)
            image.At(x, y) = (x / Square + y / Square) % 2 ? Pixel{255, 0, 255, 255} : Pixel{32, 32, 32, 255};
    }
    return image;
}

// A picture that has no pack or cannot be read becomes a chequerboard instead of failing the
// frame. The caller stores the result, so the error is logged once for each entry, not in every
// frame.
Image PixelsOf(const Picture& picture)
{
    if (picture._Kind == Picture::Kind::White)
        return Image(1, 1, {255, 255, 255, 255});
    try {
        if (picture._Pack)
            return picture._Pack->ReadPixels(picture);
    } catch (const std::exception& error) {
        Log::Error("picture \"{}\": {}", picture._Name, error.what());
    }
    return Chequerboard();
}

/// White, with an empty margin of one pixel.
Image PixelsOf(const GlyphBitmap& bitmap)
{
    Image image(bitmap._Width + 2, bitmap._Height + 2);
    for (int y = 0; y < bitmap._Height; ++y) {
        for (int x = 0; x < bitmap._Width; ++x) {
            const std::uint8_t coverage = bitmap._Coverage[y * bitmap._Width + x];
            image.At(x + 1, y + 1) = {coverage, coverage, coverage, coverage};
        }
    }
    return image;
}

} // namespace

// Setting the blend mode doubles as the test for it: SDL returns 0 only if the renderer supports
// it. Pages shrink below the wanted size where the card's limit is smaller.
Atlas::Atlas(SDL_Renderer* renderer)
    : _Renderer(renderer), _Premultiplied(SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend()) == 0),
      _PageSize(std::min(WantedPageSize, MaxTextureSize(renderer))), _MaxTextureSize(MaxTextureSize(renderer))
{
}

int Atlas::BlendMode() const
{
    return _Premultiplied ? PremultipliedBlend() : SDL_BLENDMODE_BLEND;
}

void Atlas::BeginFrame()
{
    // Shelves cannot free single images, so all pages go at once, together with every entry that
    // points into them. Images with their own texture stay, as does the spare page, which nothing
    // uses yet.
    if (_Pages.size() > MaxPages) {
        std::erase_if(_Entries, [](const auto& entry) { return !entry.second._OwnTexture; });
        _Shelves.clear();
        _TextShelves.clear();
        _Texts.clear();
        _Pages.clear();
        _TextPixels = 0;
        ++_Drops;
    }
    // The counter has not advanced yet, so _Frame is the frame just ended. Sightings from it must
    // survive, or a text in its second frame would count as new.
    if (_TextSightings.size() > MaxTextSightings)
        std::erase_if(_TextSightings, [&](const auto& sighting) { return sighting.second < _Frame; });
    // The shelves keep their places on the pages and are only marked empty. The texts must be
    // forgotten with them, since new pixels will overwrite theirs. On a full-sized page the limit
    // is about 30% of its area.
    if (_TextPixels > MaxTextPixels) {
        _Texts.clear();
        _GlyphImages.clear();
        for (Shelf& shelf : _TextShelves)
            shelf._Used = 0;
        _TextPixels = 0;
        ++_Drops;
    }
    if (_OwnPixels > MaxOwnPixels)
        DropIdleLargeImages();
    // Making a page takes as long as a frame, so the next one is made ahead, once the last is half full and a frame
    // has loaded nothing: the frame that loads a screen's pictures has enough to do.
    const bool pageWanted = _Pages.empty() || _PageUsed > _PageSize / 2;
    if (!_SparePage && pageWanted && _Frame > 0 && !_LoadedInFrame)
        _SparePage = MakeTexture(_PageSize, _PageSize);
    _LoadedInFrame = false;
    ++_Frame;
}

void Atlas::DropIdleLargeImages()
{
    // Drops the image unused for longest until the total fits. Images used in the frame just ended
    // are kept, even if the total then stays above the limit.
    while (_OwnPixels > MaxOwnPixels) {
        // Entries on pages count as used just now, so they lose to any older large image. The map
        // cannot be empty here, because a total above zero means that some entry owns a texture.
        const auto oldest = std::ranges::min_element(_Entries, {}, [&](const auto& entry) {
            return entry.second._OwnTexture ? entry.second._LastFrame : _Frame;
        });
        if (!oldest->second._OwnTexture || oldest->second._LastFrame == _Frame)
            return;
        _OwnPixels -= oldest->second._OwnPixels;
        _Entries.erase(oldest);
        ++_Drops;
    }
}

// The resize callback runs only on a miss, before this returns, so it may capture the caller's
// locals by reference. The returned reference survives later insertions, as references into an
// unordered_map do.
Atlas::Entry& Atlas::Look(std::uint64_t key, const Picture& picture, Shade shade,
                          const std::function<void(Image&, Vec2&)>& resize)
{
    const auto [found, isNew] = _Entries.try_emplace(key);
    Entry& entry = found->second;
    entry._LastFrame = _Frame;
    if (isNew) {
        _LoadedInFrame = true;
        Image image = PixelsOf(picture);
        Vec2 usedSize(image._Width, image._Height);
        resize(image, usedSize);
        // With a limit of 4096, an image of 10000 x 3000 is halved twice, to 2500 x 750. The used
        // size is halved as a float, so it can hold the half pixel that an odd width leaves.
        while (std::max(image._Width, image._Height) > _MaxTextureSize) {
            image = image.Halved();
            usedSize /= 2;
        }
        // Measured after the last shrinking, so that the cuts fit the pixels uploaded, and before
        // Upload takes the image away.
        std::tie(entry._Region._Cuts, entry._Region._Kept) = image.ClearCorners();
        if (shade == Shade::Grey)
            image.MakeGrey();
        else if (shade == Shade::Silhouette)
            image.MakeSilhouette();
        Upload(entry, std::move(image), usedSize);
    }
    return entry;
}

const AtlasRegion& Atlas::Find(const Picture& picture, int halvings, Shade shade)
{
    return Look(Key(false, picture._Serial, halvings, static_cast<int>(shade)), picture, shade,
                [&](Image& image, Vec2& usedSize) {
                    for (int i = 0; i < halvings; ++i) {
                        image = image.Halved();
                        usedSize /= 2;
                    }
                })
        ._Region;
}

const AtlasRegion& Atlas::FindFitted(const Picture& picture, float pixelsPerUnit, Shade shade)
{
    // Apart from the halvings by the top bit, and told apart by a 1,024th of a pixel.
    constexpr int Fitted = 1 << 15, Steps = 1024;
    // A scale of 0.37 becomes 379 steps and, with the top bit, 33,147. The lower limit of 1 keeps
    // tiny scales from becoming 0, and the upper one keeps the steps clear of the top bit.
    const int scale = Fitted | std::clamp(int(std::lround(pixelsPerUnit * Steps)), 1, Fitted - 1);
    return Look(Key(false, picture._Serial, scale, static_cast<int>(shade)), picture, shade,
                [&](Image& image, Vec2& usedSize) {
                    const Rect& inked = picture._Inked;
                    const Rect widened = FittedInked(picture, pixelsPerUnit);
                    // Image pixels for the whole picture's width and height, though the image
                    // holds the inked part only. With ink from 0.12 to 0.93 in an image 81 wide,
                    // that is 100. Widened to 0.1 and 0.95, the area runs from -2 to 83, so it may
                    // reach past the image on either side.
                    const Vec2 pixels = Vec2(image._Width, image._Height) / inked.Size();
                    const Vec2 size = widened.Size() * picture._Size * pixelsPerUnit;
                    // From fractions, up from the bottom, to the image's pixels, down from the top.
                    const Rect area{
                        {(widened._Min.x - inked._Min.x) * pixels.x, (inked._Max.y - widened._Max.y) * pixels.y},
                        {(widened._Max.x - inked._Min.x) * pixels.x, (inked._Max.y - widened._Min.y) * pixels.y}};
                    // The widened box spans whole screen pixels, so rounding only removes float
                    // error.
                    image = image.Shrunk(area, int(std::lround(size.x)), int(std::lround(size.y)));
                    usedSize = Vec2(image._Width, image._Height);
                })
        ._Region;
}

Rect Atlas::FittedInked(const Picture& picture, float pixelsPerUnit)
{
    // Absorbs float error, so that an edge at 3.0004 pixels still counts as 3 and does not widen
    // the box to 4.
    constexpr float Hair = 1e-3f;
    const Vec2 pixels = picture._Size * pixelsPerUnit;
    const Rect& inked = picture._Inked;
    return {Vec2(std::floor(inked._Min.x * pixels.x + Hair), std::floor(inked._Min.y * pixels.y + Hair)) / pixels,
            Vec2(std::ceil(inked._Max.x * pixels.x - Hair), std::ceil(inked._Max.y * pixels.y - Hair)) / pixels};
}

const AtlasRegion& Atlas::Find(const Glyph& glyph, int pixels, float outlinePixels)
{
    constexpr float StepsPerPixel = 4;
    // The outline is rounded to quarter pixels for the key and for rendering alike, so one key
    // always means the same pixels: 1.3 gives 5 steps, drawn as 1.25.
    const int outlineSteps = static_cast<int>(std::lround(outlinePixels * StepsPerPixel));
    const auto [found, isNew] = _Entries.try_emplace(Key(true, glyph._Serial, pixels, outlineSteps));
    Entry& entry = found->second;
    entry._LastFrame = _Frame;
    if (isNew) {
        _LoadedInFrame = true;
        const GlyphBitmap bitmap = Fonts::Render(glyph, pixels, outlineSteps / StepsPerPixel);
        const Image image = PixelsOf(bitmap);
        // Takes in the one-pixel margin, with y upwards from the origin. A bitmap 12 high with
        // _Top 9 makes an image 14 high, whose bottom is at 9 + 1 - 14 = -4 and whose top is at
        // 10.
        const Vec2 size(image._Width, image._Height), bottomLeft(bitmap._Left - 1, bitmap._Top + 1 - image._Height);
        // A glyph without ink keeps a null texture, but its entry stays, so it is not rendered
        // again at each request.
        if (!bitmap._Coverage.empty())
            Upload(entry, image, size);
        entry._Region._GlyphBox = {bottomLeft / float(pixels), (bottomLeft + size) / float(pixels)};
    }
    return entry._Region;
}

const Image& Atlas::GlyphImage(const Glyph& glyph, int pixels, float outlinePixels)
{
    constexpr float StepsPerPixel = 4;
    const int outlineSteps = static_cast<int>(std::lround(outlinePixels * StepsPerPixel));
    // Clearing happens before the lookup, even if the glyph is present, so the returned reference
    // holds only until the next call. Compose finishes with each glyph before it asks for another.
    if (_GlyphImages.size() >= MaxGlyphImages)
        _GlyphImages.clear();
    const auto [found, isNew] = _GlyphImages.try_emplace(Key(true, glyph._Serial, pixels, outlineSteps), 0, 0);
    if (isNew)
        found->second = PixelsOf(Fonts::Render(glyph, pixels, outlineSteps / StepsPerPixel));
    return found->second;
}

// Sums in floats and rounds to bytes once at the end, so that overlapping glyphs do not pile up
// rounding errors. The order of the stamps decides which lies on top.
Image Atlas::Compose(int width, int height, std::span<const GlyphStamp> stamps)
{
    // As the screen would blend them: each glyph smoothed onto its place, over those before it.
    std::vector<std::array<float, 4>> sum(std::size_t(width) * std::size_t(height));
    for (const GlyphStamp& stamp : stamps) {
        const Image& glyph = GlyphImage(*stamp._Glyph, stamp._Pixels, stamp._OutlinePixels);
        if (glyph._Width == 0)
            continue;
        const Vec2 size = stamp._BottomRight - stamp._TopLeft;
        const Vec2 texels = Vec2(glyph._Width, glyph._Height) / size;
        // Outside the glyph there is no coverage, so the smoothing may read one texel beyond each
        // edge.
        const auto coverage = [&](int x, int y) {
            return x < 0 || y < 0 || x >= glyph._Width || y >= glyph._Height
                       ? 0.0f
                       : glyph._Pixels[std::size_t(y) * std::size_t(glyph._Width) + std::size_t(x)].a / 255.0f;
        };
        // Clipped to the image, so a stamp that hangs over an edge is cut off and the indices
        // below stay in range.
        const int left = std::max(0, int(std::floor(stamp._TopLeft.x))),
                  right = std::min(width, int(std::ceil(stamp._BottomRight.x)));
        const int top = std::max(0, int(std::floor(stamp._TopLeft.y))),
                  bottom = std::min(height, int(std::ceil(stamp._BottomRight.y)));
        const Color& color = stamp._Color;
        const float alpha = Clamp01(color.a);
        for (int y = top; y < bottom; ++y) {
            // Maps the pixel's centre to the glyph's texel centres. With the top at 2.25 and one
            // texel to a pixel, y = 3 gives 0.75: a quarter of row 0 and three quarters of row 1.
            const float v = (float(y) + 0.5f - stamp._TopLeft.y) * texels.y - 0.5f;
            // Floor, not a plain cast, which would turn -0.25 into row 0 instead of -1.
            const int row = int(std::floor(v));
            const float down = v - float(row);
            for (int x = left; x < right; ++x) {
                const float u = (float(x) + 0.5f - stamp._TopLeft.x) * texels.x - 0.5f;
                const int column = int(std::floor(u));
                const float across = u - float(column);
                const float shown = Lerp(Lerp(coverage(column, row), coverage(column + 1, row), across),
                                         Lerp(coverage(column, row + 1), coverage(column + 1, row + 1), across), down) *
                                    alpha;
                if (shown <= 0)
                    continue;
                std::array<float, 4>& pixel = sum[std::size_t(y) * std::size_t(width) + std::size_t(x)];
                const float kept = 1 - shown;
                // The new colour is multiplied by its alpha here and laid over what shows through,
                // so the sums stay premultiplied, as Upload expects.
                pixel = {Clamp01(color.r) * shown + pixel[0] * kept, Clamp01(color.g) * shown + pixel[1] * kept,
                         Clamp01(color.b) * shown + pixel[2] * kept, shown + pixel[3] * kept};
            }
        }
    }
    Image image(width, height);
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255)); };
    for (std::size_t i = 0; i < sum.size(); ++i)
        image._Pixels[i] = {byte(sum[i][0]), byte(sum[i][1]), byte(sum[i][2]), byte(sum[i][3])};
    return image;
}

const AtlasRegion* Atlas::FindText(std::uint64_t key, int width, int height, std::span<const GlyphStamp> stamps)
{
    // The same limits as in Upload, so a text never gets a texture of its own and clearing _Texts
    // leaves _OwnPixels right.
    if (width <= 0 || height <= 0 || width * height > MaxSharedPixels || width > _PageSize / 2 ||
        height > _PageSize / 4)
        return nullptr;
    // Found by the key alone: the size and the stamps are not compared, so the key has to change
    // whenever they do.
    if (const auto found = _Texts.find(key); found != _Texts.end()) {
        found->second._LastFrame = _Frame;
        return &found->second._Region;
    }
    // A text that moves or changes from frame to frame would be laid afresh each time, for no gain.
    std::int64_t& seen = _TextSightings[key];
    // Read before it is overwritten. A key first seen in frame 7 returns null; in frame 8 the
    // stored 7 equals 8 - 1, and the text is laid.
    const bool steady = seen == _Frame - 1;
    seen = _Frame;
    if (!steady)
        return nullptr;
    Entry& entry = _Texts[key];
    entry._LastFrame = _Frame;
    Upload(entry, Compose(width, height, stamps), Vec2(width, height), _TextShelves);
    _TextPixels += std::int64_t(width) * height;
    return &entry._Region;
}

Atlas::Texture Atlas::MakeTexture(int width, int height) const
{
    Texture texture(SDL_CreateTexture(_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
                    SDL_DestroyTexture);
    if (!texture)
        throw Error("cannot make a texture of {} x {}: {}", width, height, SDL_GetError());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height, std::vector<Shelf>& shelves)
{
    // Rounds up: a height of 33 needs 40, and then shelves from 40 to 60 high will do. A taller
    // one would waste too much of its height.
    const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : shelves) {
        const bool snug = shelf._Height >= shelfHeight && shelf._Height <= shelfHeight * 3 / 2;
        if (snug && shelf._Used + width <= _PageSize)
            return shelf;
    }
    // New shelves go on the last page only. The rest of a page left behind is given up, but its
    // shelves go on taking images.
    if (_Pages.empty() || _PageUsed + shelfHeight > _PageSize) {
        // Moving the spare leaves it null, which lets BeginFrame make the next one.
        _Pages.push_back(_SparePage ? std::move(_SparePage) : MakeTexture(_PageSize, _PageSize));
        _PageUsed = 0;
    }
    shelves.push_back({_Pages.back().get(), _PageUsed, shelfHeight, 0});
    _PageUsed += shelfHeight;
    return shelves.back();
}

void Atlas::Upload(Entry& entry, Image image, Vec2 usedSize, std::vector<Shelf>& shelves)
{
    // Without premultiplied blending the renderer multiplies by alpha itself, so the colours are
    // divided by it first.
    if (!_Premultiplied)
        image.Unmultiply();

    SDL_Rect place{0, 0, image._Width, image._Height};
    Vec2 textureSize(place.w, place.h), topLeft(0, 0);
    // On a page of 2560, an image of 1400 x 100 is small in area but wider than 1280, so it gets
    // its own texture.
    if (place.w * place.h > MaxSharedPixels || place.w > _PageSize / 2 || place.h > _PageSize / 4) {
        entry._OwnTexture = MakeTexture(place.w, place.h);
        entry._OwnPixels = place.w * place.h;
        _OwnPixels += entry._OwnPixels;
        entry._Region._Texture = entry._OwnTexture.get();
    } else {
        // Linear filtering reads up to half a pixel beyond a region, and the border keeps it off
        // the neighbours. From here on the image's size includes the border.
        image = image.Bordered();
        Shelf& shelf = ShelfFor(image._Width, image._Height, shelves);
        place = {shelf._Used, shelf._Top, image._Width, image._Height};
        // ShelfFor only finds the room; this line claims it, so the next image lands to the right.
        shelf._Used += place.w;
        textureSize = Vec2(_PageSize, _PageSize);
        topLeft = Vec2(place.x + 1, place.y + 1);
        entry._Region._Texture = shelf._Page;
        entry._Region._Shared = true;
    }
    SDL_UpdateTexture(entry._Region._Texture, &place, image._Pixels.data(), image.Pitch());
    // Texture coordinates run downwards, so the bottom has the larger one. An image 30 x 20,
    // placed with its border at (100, 40), starts at (101, 41): its bottom left is (101, 61) and
    // its top right (131, 41), each divided by the page size.
    entry._Region._BottomLeft = (topLeft + Vec2(0, usedSize.y)) / textureSize;
    entry._Region._TopRight = (topLeft + Vec2(usedSize.x, 0)) / textureSize;
}

} // namespace wl
