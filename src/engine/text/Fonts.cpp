/*
 * Picks the face that has a character, measures it in ems and renders it to a coverage bitmap in
 * pixels. Fontconfig finds the font files, FreeType gives glyph indices, measures and outlines,
 * and HarfBuzz the advance of a kerned pair. Find comes first, since Kerning and Render work on
 * the glyphs it returns. Open faces, glyphs and kerning are kept in one shared library, built on
 * first use, and the current region decides which faces stand behind the Latin one. No lock guards
 * this state.
 */
#include "engine/text/Fonts.h"

#include "base/Log.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

namespace wl {
namespace {

// Makes a C library's release function into a deleter without state. unique_ptr does not call it
// for null.
template <auto Free>
struct Freer {
    void operator()(auto* object) const { Free(object); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freer<Free>>;

struct FaceChoice {
    const char* _Family;
    int _Weight = FC_WEIGHT_BOLD;
    float _Embolden = 0; ///< How much wider each stroke is drawn, in ems, so that a lighter face sits with the others.
    /// Its Roman numerals do not sit with its other letters: bare strokes, which read as letters or rules ("Ⅱ" as
    /// "ll"), or serifed. The next face's are barred and plain.
    bool _BareNumerals = false;
};

// The capital and small numerals of the Unicode block, "Ⅰ" to "ⅿ".
bool IsRomanNumeral(char32_t character)
{
    return character >= U'\u2160' && character <= U'\u217F';
}

/// The Latin face, then for each `FontRegion` a rounded face that sits with it and the gothic that has every
/// character. Simplified Chinese has no rounded face to choose, so it has the gothic alone.
constexpr std::array Faces{
    FaceChoice{"Quicksand"},        FaceChoice{"NanumSquareRound", FC_WEIGHT_EXTRABOLD, 0, true},
    FaceChoice{"Noto Sans CJK KR"}, FaceChoice{"MotoyaLMaru", FC_WEIGHT_REGULAR, 0.03f, true},
    FaceChoice{"Noto Sans CJK JP"}, FaceChoice{"Noto Sans CJK SC"},
    FaceChoice{"Noto Sans CJK SC"}, FaceChoice{"cwTeXYen", FC_WEIGHT_MEDIUM, 0.03f, true},
    FaceChoice{"Noto Sans CJK TC"},
};
constexpr int LatinFace = 0;
// Region r owns the faces 1 + 2r and 2 + 2r: region 1 has 3 and 4. The arithmetic needs two
// entries for every region, which is why one gothic is listed twice.
constexpr int FacesPerRegion = 2;
// FreeType's scaled outlines are in 26.6 fixed point.
constexpr float SubpixelsPerPixel = 64;

struct FontFile {
    std::string _Path;
    int _Index = 0;
};

/// The face of a family, or what the system offers in its place.
FontFile Locate(FcConfig* config, const FaceChoice& choice)
{
    const char* family = choice._Family;
    const Owned<FcPattern, FcPatternDestroy> wanted(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger, choice._Weight, nullptr));
    // Fontconfig wants both substitutions made on a pattern before it is matched.
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(config, wanted.get(), &result));
    FcChar8 *path = nullptr, *found = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch)
        throw Error("the font \"{}\" is not installed", family);
    // A match is merely the nearest font and may be of another family, so the name is compared.
    FcPatternGetString(match.get(), FC_FAMILY, 0, &found);
    if (!found || std::string_view(reinterpret_cast<const char*>(found)) != family)
        Log::Warn("the font \"{}\" is not installed; another stands in", family);
    // The path belongs to the match and is copied before that is freed. The index picks a face
    // within a collection file, and stays 0 if none is given.
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file._Index);
    return file;
}

class Face {
public:
    Face(FT_Library library, const FontFile& file)
    {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file._Path.c_str(), file._Index, &face) != 0)
            throw Error("cannot open the font {}", file._Path);
        _Face.reset(face);
        // HarfBuzz counts references: the font keeps its face and the face its blob, so these
        // local owners may let go at the end.
        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file._Path.c_str()));
        const Owned<hb_face_t, hb_face_destroy> shaped(hb_face_create(blob.get(), file._Index));
        _Shaper.reset(hb_font_create(shaped.get()));
    }

    FT_Face Get() const { return _Face.get(); }

    float Advance(unsigned index) const
    {
        FT_Fixed advance = 0;
        // Unscaled, so in font units: 600 in a face of 1000 to the em gives 0.6. If the call fails
        // the advance stays 0.
        FT_Get_Advance(Get(), index, FT_LOAD_NO_SCALE, &advance);
        return float(advance) / _Face->units_per_EM;
    }

    /// The blank on either side of a glyph's ink, in ems.
    std::pair<float, float> SideBearings(char32_t character) const
    {
        if (FT_Load_Char(Get(), character, FT_LOAD_NO_SCALE) != 0)
            return {};
        const FT_Glyph_Metrics& metrics = _Face->glyph->metrics;
        const auto em = float(_Face->units_per_EM);
        // The right side is what the left bearing and the ink leave of the advance: 600 - 50 - 480
        // = 70 units, or 0.07 of a 1000-unit em.
        return {float(metrics.horiBearingX) / em,
                float(metrics.horiAdvance - metrics.horiBearingX - metrics.width) / em};
    }

    /// How far the second character starts from the first.
    float PairAdvance(char32_t first, char32_t second) const
    {
        // A ligature would merge the pair into one glyph, whose advance would cover both
        // characters.
        static constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                                  HB_FEATURE_GLOBAL_END};
        const std::array<std::uint32_t, 2> pair{first, second};
        const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
        hb_buffer_add_utf32(buffer.get(), pair.data(), pair.size(), 0, pair.size());
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(_Shaper.get(), buffer.get(), &NoLigatures, 1);
        // Kerning is folded into the first glyph's advance. A new HarfBuzz font is scaled to its
        // units per em, hence the division.
        return float(hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance) / _Face->units_per_EM;
    }

private:
    Owned<FT_FaceRec, FT_Done_Face> _Face;
    Owned<hb_font_t, hb_font_destroy> _Shaper;
};

struct Library {
    // Declared before the faces so that it is destroyed after them; FreeType frees any face still
    // open when it shuts down, and they would be freed twice.
    Owned<FT_LibraryRec_, FT_Done_FreeType> _FreeType;
    Owned<FcConfig, FcConfigDestroy> _Config{FcInitLoadConfigAndFonts()};
    std::array<std::optional<Face>, Faces.size()> _Faces;
    /// By the regional face that stood behind the Latin one, and the character.
    std::map<std::pair<int, char32_t>, Glyph> _Glyphs;
    std::unordered_map<std::uint64_t, float> _Kerning;

    Library()
    {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0)
            throw Error("cannot start FreeType");
        _FreeType.reset(library);
    }

    // Opens a face when it is first needed, so a font that cannot be found throws here and not at
    // the start.
    const Face& FaceAt(int index)
    {
        if (!_Faces[index])
            _Faces[index].emplace(_FreeType.get(), Locate(_Config.get(), Faces[index]));
        return *_Faces[index];
    }
};

Library& TheLibrary()
{
    static Library library;
    return library;
}

/// The first of the region's faces.
int regionalFace = 1;

void Grow(FT_Glyph& shape, float pixels)
{
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(TheLibrary()._FreeType.get(), &stroker);
    // 1.5 pixels become a radius of 96 units.
    FT_Stroker_Set(stroker, std::lround(pixels * SubpixelsPerPixel), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // Takes the outer border, and on success frees the old glyph and puts the new one in its
    // place, hence the reference.
    FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    FT_Stroker_Done(stroker);
}

} // namespace

FontRegion Fonts::Region()
{
    return static_cast<FontRegion>((regionalFace - 1) / FacesPerRegion);
}

void Fonts::SetRegion(FontRegion region)
{
    // Glyphs of the former region stay cached under their own key and are found again on a switch
    // back.
    regionalFace = 1 + static_cast<int>(region) * FacesPerRegion;
}

const Glyph& Fonts::Find(char32_t character, std::optional<FontRegion> region)
{
    Library& library = TheLibrary();
    // A region's gothic is the second of its faces.
    const int firstFace = region ? 2 + static_cast<int>(*region) * FacesPerRegion : regionalFace;
    const int endFace = region ? firstFace + 1 : firstFace + FacesPerRegion;
    // The current region's key is odd and a requested gothic's is even, so the two kinds of lookup
    // never share an entry. References into the map stay valid as it grows.
    const std::pair key(firstFace, character);
    if (const auto known = library._Glyphs.find(key); known != library._Glyphs.end())
        return known->second;

    int faceIndex = LatinFace;
    unsigned index = FT_Get_Char_Index(library.FaceAt(faceIndex).Get(), character);
    // Index 0 means that the face lacks the character. If no face has it, the last one tried, the
    // gothic, supplies its missing-glyph shape.
    for (int regional = firstFace; index == 0 && regional < endFace; ++regional) {
        faceIndex = regional;
        // Goes on to the gothic, as only rounded faces carry this mark.
        if (Faces[regional]._BareNumerals && IsRomanNumeral(character))
            continue;
        index = FT_Get_Char_Index(library.FaceAt(faceIndex).Get(), character);
    }
    const Face& face = library.FaceAt(faceIndex);
    // Nothing is erased from the map, so its size before the insertion serves as a unique number.
    const Glyph glyph{static_cast<int>(library._Glyphs.size()), character, faceIndex, index, face.Advance(index)};
    return library._Glyphs.emplace(key, glyph).first->second;
}

float Fonts::Kerning(const Glyph& first, const Glyph& second)
{
    if (first._Face != LatinFace || second._Face != LatinFace)
        return 0;
    Library& library = TheLibrary();
    // The first character fills the upper 32 bits, so "AV" and "VA" are separate entries.
    const auto [pair, isNew] = library._Kerning.try_emplace(std::uint64_t(first._Character) << 32 | second._Character);
    if (isNew) {
        const Face& face = library.FaceAt(LatinFace);
        // What the pair adds to the plain advance: 0.55 against 0.6 gives -0.05 em.
        pair->second = face.PairAdvance(first._Character, second._Character) - first._Advance;
        // The Latin face's 4 stands wide on both sides and has no pairs for it, so that "44" reads as two numbers.
        // Two figures are never set further apart than their widest usual gap.
        const auto isDigit = [](char32_t character) { return character >= U'0' && character <= U'9'; };
        if (isDigit(first._Character) && isDigit(second._Character)) {
            constexpr float WidestDigitGap = 0.12f;
            const float gap =
                face.SideBearings(first._Character).second + face.SideBearings(second._Character).first + pair->second;
            // Only the excess is taken off: bearings of 0.08 and 0.09 without kerning make a gap
            // of 0.17, so the kerning becomes -0.05. A narrower gap stays.
            pair->second -= std::max(0.0f, gap - WidestDigitGap);
        }
    }
    return pair->second;
}

GlyphBitmap Fonts::Render(const Glyph& glyph, int pixels, float outline)
{
    const FT_Face face = TheLibrary().FaceAt(glyph._Face).Get();
    FT_Glyph shape = nullptr;
    // Each step needs the one before. The size is set every time because the face is shared
    // between calls, and the slot's outline is emboldened before FT_Get_Glyph copies it: 0.03 em
    // at 50 pixels is 96 units, or 1.5 pixels. A failure leaves no glyph to free.
    if (FT_Set_Pixel_Sizes(face, 0, pixels) != 0 ||
        FT_Load_Glyph(face, glyph._Index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        (Faces[glyph._Face]._Embolden > 0 &&
         FT_Outline_Embolden(&face->glyph->outline,
                             std::lround(Faces[glyph._Face]._Embolden * float(pixels) * SubpixelsPerPixel)) != 0) ||
        FT_Get_Glyph(face->glyph, &shape) != 0)
        return {};
    if (outline > 0)
        Grow(shape, outline);
    const bool rendered = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Owned only now, because the conversion replaces the glyph on success and leaves the old one
    // on failure; either way this frees the one that remains.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owned(shape);
    if (!rendered)
        return {};

    const auto& source = *reinterpret_cast<FT_BitmapGlyph>(shape);
    GlyphBitmap bitmap{int(source.bitmap.width), int(source.bitmap.rows), source.left, source.top};
    for (int y = 0; y < bitmap._Height; ++y) {
        // A row's pitch may exceed its width, so rows are copied one by one and packed without
        // padding.
        const unsigned char* row = source.bitmap.buffer + std::ptrdiff_t{y} * source.bitmap.pitch;
        bitmap._Coverage.insert(bitmap._Coverage.end(), row, row + bitmap._Width);
    }
    return bitmap;
}

} // namespace wl
