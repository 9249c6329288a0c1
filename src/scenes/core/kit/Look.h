/// The game's colours, button faces and interface sounds, for code. content/layouts/kit/Theme.xml has them for layouts.
#pragma once

#include "base/Enum.h"
#include "base/Ref.h"
#include "engine/Math.h"

namespace wl {

class Sprite;

namespace Palette {

inline constexpr Color White = Color::Hex(0xFFFFFF);
inline constexpr Color Ink = Color::Hex(0x23204A);
inline constexpr Color Text = Color::Hex(0x23356E);  ///< On paper.
inline constexpr Color Muted = Color::Hex(0x7A7398); ///< On paper.
inline constexpr Color Bad = Color::Hex(0xE23A57);   ///< On paper.
inline constexpr Color Violet = Color::Hex(0x6C63D9);
inline constexpr Color Buy = Color::Hex(0x63D98B);
inline constexpr Color Reward = Color::Hex(0xFFC93C);
inline constexpr Color Secondary = Color::Hex(0x55BFFF);
inline constexpr Color Alert = Color::Hex(0xFF5470);
inline constexpr Color Disabled = Color::Hex(0xC4C2D6);
inline constexpr Color Lilac = Color::Hex(0xE9E6FF);

/// Grades 0 to 6.
Color Grade(int grade);
/// Promotion tiers 0 to 9, bright: for a name with an outline, or on a dark ground.
Color Tier(int tier);
/// The same hues deep enough for a plain name on paper.
Color TierOnPaper(int tier);

} // namespace Palette

/// Green, yellow, blue, red, grey, violet, dark and white.
WL_ENUM(ButtonLook, primary, reward, secondary, alert, disabled, violet, night, paper)

void SetLook(Sprite& button, ButtonLook look);
/// The look, or the grey one. A grey button still takes presses, so that its handler can say what is missing.
void SetLook(Sprite& button, ButtonLook look, bool available);

/// How a handler begins: "ClickButton", or "LockButton" for what is not open yet.
void PlayClick();
void PlayLocked();
/// A whole handler: it clicks, and then does this.
Action WithClick(Action action);

} // namespace wl
