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
constexpr std::size_t MaxPages = 4;
constexpr int MaxSharedPixels = 512 * 512;
constexpr std::int64_t MaxOwnPixels = 32'000'000;
constexpr int ShelfStep = 8;

SDL_BlendMode PremultipliedBlend()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

int MaxTextureSize(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const int size = std::min(info.max_texture_width, info.max_texture_height);
    return size > 0 ? size : std::numeric_limits<int>::max();
}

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
    if (_Pages.size() > MaxPages) {
        std::erase_if(_Entries, [](const auto& entry) { return !entry.second._OwnTexture; });
        _Shelves.clear();
        _Pages.clear();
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
    while (_OwnPixels > MaxOwnPixels) {
        const auto oldest = std::ranges::min_element(_Entries, {}, [&](const auto& entry) {
            return entry.second._OwnTexture ? entry.second._LastFrame : _Frame;
        });
        if (!oldest->second._OwnTexture || oldest->second._LastFrame == _Frame)
            return;
        _OwnPixels -= oldest->second._OwnPixels;
        _Entries.erase(oldest);
    }
}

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
        while (std::max(image._Width, image._Height) > _MaxTextureSize) {
            image = image.Halved();
            usedSize /= 2;
        }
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
    const int scale = Fitted | std::clamp(int(std::lround(pixelsPerUnit * Steps)), 1, Fitted - 1);
    return Look(Key(false, picture._Serial, scale, static_cast<int>(shade)), picture, shade,
                [&](Image& image, Vec2& usedSize) {
                    const Rect& inked = picture._Inked;
                    const Rect widened = FittedInked(picture, pixelsPerUnit);
                    const Vec2 pixels = Vec2(image._Width, image._Height) / inked.Size();
                    const Vec2 size = widened.Size() * picture._Size * pixelsPerUnit;
                    // From fractions, up from the bottom, to the image's pixels, down from the top.
                    const Rect area{
                        {(widened._Min.x - inked._Min.x) * pixels.x, (inked._Max.y - widened._Max.y) * pixels.y},
                        {(widened._Max.x - inked._Min.x) * pixels.x, (inked._Max.y - widened._Min.y) * pixels.y}};
                    image = image.Shrunk(area, int(std::lround(size.x)), int(std::lround(size.y)));
                    usedSize = Vec2(image._Width, image._Height);
                })
        ._Region;
}

Rect Atlas::FittedInked(const Picture& picture, float pixelsPerUnit)
{
    constexpr float Hair = 1e-3f;
    const Vec2 pixels = picture._Size * pixelsPerUnit;
    const Rect& inked = picture._Inked;
    return {Vec2(std::floor(inked._Min.x * pixels.x + Hair), std::floor(inked._Min.y * pixels.y + Hair)) / pixels,
            Vec2(std::ceil(inked._Max.x * pixels.x - Hair), std::ceil(inked._Max.y * pixels.y - Hair)) / pixels};
}

const AtlasRegion& Atlas::Find(const Glyph& glyph, int pixels, float outlinePixels)
{
    constexpr float StepsPerPixel = 4;
    const int outlineSteps = static_cast<int>(std::lround(outlinePixels * StepsPerPixel));
    const auto [found, isNew] = _Entries.try_emplace(Key(true, glyph._Serial, pixels, outlineSteps));
    Entry& entry = found->second;
    entry._LastFrame = _Frame;
    if (isNew) {
        _LoadedInFrame = true;
        const GlyphBitmap bitmap = Fonts::Render(glyph, pixels, outlineSteps / StepsPerPixel);
        const Image image = PixelsOf(bitmap);
        const Vec2 size(image._Width, image._Height), bottomLeft(bitmap._Left - 1, bitmap._Top + 1 - image._Height);
        if (!bitmap._Coverage.empty())
            Upload(entry, image, size);
        entry._Region._GlyphBox = {bottomLeft / float(pixels), (bottomLeft + size) / float(pixels)};
    }
    return entry._Region;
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

Atlas::Shelf& Atlas::ShelfFor(int width, int height)
{
    const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : _Shelves) {
        const bool snug = shelf._Height >= shelfHeight && shelf._Height <= shelfHeight * 3 / 2;
        if (snug && shelf._Used + width <= _PageSize)
            return shelf;
    }
    if (_Pages.empty() || _PageUsed + shelfHeight > _PageSize) {
        _Pages.push_back(_SparePage ? std::move(_SparePage) : MakeTexture(_PageSize, _PageSize));
        _PageUsed = 0;
    }
    _Shelves.push_back({_Pages.back().get(), _PageUsed, shelfHeight, 0});
    _PageUsed += shelfHeight;
    return _Shelves.back();
}

void Atlas::Upload(Entry& entry, Image image, Vec2 usedSize)
{
    if (!_Premultiplied)
        image.Unmultiply();

    SDL_Rect place{0, 0, image._Width, image._Height};
    Vec2 textureSize(place.w, place.h), topLeft(0, 0);
    if (place.w * place.h > MaxSharedPixels || place.w > _PageSize / 2 || place.h > _PageSize / 4) {
        entry._OwnTexture = MakeTexture(place.w, place.h);
        entry._OwnPixels = place.w * place.h;
        _OwnPixels += entry._OwnPixels;
        entry._Region._Texture = entry._OwnTexture.get();
    } else {
        image = image.Bordered();
        Shelf& shelf = ShelfFor(image._Width, image._Height);
        place = {shelf._Used, shelf._Top, image._Width, image._Height};
        shelf._Used += place.w;
        textureSize = Vec2(_PageSize, _PageSize);
        topLeft = Vec2(place.x + 1, place.y + 1);
        entry._Region._Texture = shelf._Page;
        entry._Region._Shared = true;
    }
    SDL_UpdateTexture(entry._Region._Texture, &place, image._Pixels.data(), image.Pitch());
    entry._Region._BottomLeft = (topLeft + Vec2(0, usedSize.y)) / textureSize;
    entry._Region._TopRight = (topLeft + Vec2(usedSize.x, 0)) / textureSize;
}

} // namespace wl
