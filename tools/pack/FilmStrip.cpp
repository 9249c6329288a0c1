/*
 * Draws several moments of the same layers as cells of a grid in one frame and saves that frame as
 * a PNG. WriteFilmStrip reads the grid and the viewed box from the first two words, picks a scale
 * at which the whole grid fits the screen, and mounts pictures and animations before it draws.
 * Each cell gets its own clip and transform, and DrawLayers builds its puppets anew for it, so no
 * pose carries over from one cell to the next.
 */
#include "pack/FilmStrip.h"

#include "base/Format.h"
#include "base/Log.h"
#include "engine/animation/Animations.h"
#include "engine/animation/Effect.h"
#include "engine/animation/Puppet.h"
#include "engine/render/Canvas.h"
#include "engine/render/Display.h"
#include "engine/render/Picture.h"
#include "engine/storage/Xml.h"

namespace wl::pack {
namespace {

constexpr Color Ground = Color::Hex(0x3F6FB5);
constexpr float MostPixelsPerUnit = 2;

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::string spaced(text);
    std::ranges::replace(spaced, separator, ' ');
    const std::vector<std::string_view> words = Words(spaced);
    return {words.begin(), words.end()};
}

std::vector<float> Numbers(std::string_view text, size_t count)
{
    // A part that does not parse is skipped, so "1,x,3" yields two numbers and fails where three
    // are wanted.
    std::vector<float> numbers;
    for (const std::string& word : Split(text, ','))
        if (const std::optional<float> number = ParseFloat(word))
            numbers.push_back(*number);
    if (numbers.size() != count)
        throw Error("\"{}\" is not {} numbers", text, count);
    return numbers;
}

/// Draws one moment. A layer is a picture, an effect or "rig:skin:animation"; "@x,y" after it gives its place, and
/// "@bone" hangs it on the rig before it.
void DrawLayers(Canvas& canvas, const Affine& view, std::span<const std::string_view> layers, float time)
{
    std::optional<Puppet> puppet;
    Affine puppetPlace;
    for (std::string_view layer : layers) {
        const std::vector<std::string> parts = Split(layer, '@');
        Affine place = view;
        // A comma tells a place from a bone name. With no rig drawn yet, a bone name goes to
        // Numbers, which throws.
        if (parts.size() > 1 && puppet && parts[1].find(',') == std::string::npos) {
            place = puppetPlace * puppet->GetBone(puppet->GetRig().GetBone(parts[1]));
        } else if (parts.size() > 1) {
            const std::vector<float> at = Numbers(parts[1], 2);
            place = view * Affine::From({at[0], at[1]});
        }

        // `place` is already worked out here, so a rig can hang on a bone of the very rig that it
        // now replaces.
        if (const std::vector<std::string> names = Split(parts.at(0), ':'); names.size() == 3) {
            puppet.emplace(Animations::GetRig(names[0]));
            puppetPlace = place;
            puppet->SetSkin(names[1]);
            puppet->Play(names[2], false);
            puppet->Advance(time);
            puppet->Draw(canvas, place);
        } else if (const Picture* picture = Pictures::Find(parts[0])) {
            canvas.DrawPicture(*picture, picture->NaturalRect(), place);
        } else {
            Animations::GetEffect(parts[0]).Draw(canvas, {time}, place);
        }
    }
}

} // namespace

void WriteFilmStrip(const std::filesystem::path& share, const std::filesystem::path& png,
                    std::span<const std::string_view> words)
{
    const std::vector<float> grid = Numbers(words[0], 3), box = Numbers(words[1], 4);
    const int frames = std::max(static_cast<int>(grid[0]), 1), columns = std::max(static_cast<int>(grid[1]), 1);
    const Rect view = Rect::Around({box[0], box[1]}, {box[2], box[3]});
    // Rounds up: 10 frames in 4 columns need 13 / 4 = 3 rows.
    const int rows = (frames + columns - 1) / columns;
    const float scale = std::min(ScreenWidth / (view.Width() * static_cast<float>(columns)),
                                 ScreenHeight / (view.Height() * static_cast<float>(rows)));

    Pictures::MountAll(share / "builtin" / "textures");
    Animations::Mount(share / "builtin");
    Display display({"", true, std::min(1 / scale, MostPixelsPerUnit)});
    Canvas& canvas = display.BeginFrame();
    for (int frame = 0; frame < frames; ++frame) {
        const Vec2 size = view.Size() * scale;
        const Vec2 offset = size * (Vec2(frame % columns, frame / columns) + 0.5f);
        const Vec2 centre{offset.x - ScreenWidth / 2, ScreenHeight / 2 - offset.y};
        // The clip is a little smaller than the cell, which leaves a gap between neighbours, and
        // it keeps the screen-wide fill below inside this cell.
        canvas.PushClip(Rect::Around(centre, size - 1.0f));
        canvas.DrawRect(Rect::Screen(), {}, Ground);
        // Puts the middle of the viewed box on the middle of the cell. The last frame shows the
        // full time: 4 frames over 2 give 0.5, 1, 1.5 and 2.
        DrawLayers(canvas, Affine::From(centre - view.Centre() * scale, 0, {scale, scale}), words.subspan(2),
                   grid[2] * static_cast<float>(frame + 1) / static_cast<float>(frames));
        canvas.PopClip();
    }
    display.EndFrame();
    display.SavePng(png);
}

} // namespace wl::pack
