/*
 * Gives rendering tests one frame per Draw call and a tolerant colour check to run once that frame
 * has ended.
 */
#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/Display.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace wl {

/// Draws on an offscreen display, over black, and looks at the pixels.
class DrawingTest : public testing::Test {
protected:
    static constexpr Color Black = Color::Hex(0), White = Color::Hex(0xFFFFFF);
    static constexpr Color Red = Color::Hex(0xFF0000), Green = Color::Hex(0x00FF00), Blue = Color::Hex(0x0000FF);

    void Draw(const std::function<void(Canvas&)>& paint)
    {
        Canvas& canvas = _Display.BeginFrame();
        // The fill comes first, so nothing of an earlier frame shows where the paint leaves gaps.
        canvas.DrawRect(Rect::Screen(), {}, Black);
        paint(canvas);
        _Display.EndFrame();
    }

    void ExpectPixels(std::initializer_list<std::pair<Vec2, Color>> expected)
    {
        for (const auto& [point, color] : expected) {
            const Color seen = _Display.ReadPixel(point), error = seen - color;
            // The three channel errors share one allowance, so 0.02 off in each already fails
            // (0.06), and alpha is not compared.
            EXPECT_LT(std::abs(error.r) + std::abs(error.g) + std::abs(error.b), 0.05f)
                << fmt::format("at {}, {} the colour is {} {} {}", point.x, point.y, seen.r, seen.g, seen.b);
        }
    }

    Display _Display{{._Offscreen = true}};
};

} // namespace wl
