/*
 * Turns grades, tiers and button looks into colours and sprite names, and plays the interface
 * sounds.
 */
#include "scenes/core/kit/Look.h"

#include "engine/ui/Sprite.h"
#include "model/core/ResourceMgr.h"

#include <array>

namespace wl {

Color Palette::Grade(int grade)
{
    constexpr std::array colors{0xB4B8C9, 0x6FD08C, 0x55AEFF, 0xB27BFF, 0xFFB23C, 0xFF6B7F, 0x4FE3D5};
    // The index is checked: a grade below 0 or above 6 throws instead of reading past the table.
    return Color::Hex(colors.at(grade));
}

Color Palette::Tier(int tier)
{
    constexpr std::array colors{0xFFF6E5, 0xD9A066, 0xB4B8C9, 0xF09A5A, 0xDDE6F5,
                                0xFFC93C, 0x8FE8D8, 0x7FD4FF, 0xC9A4FF, 0xFF8FB1};
    return Color::Hex(colors.at(tier));
}

Color Palette::TierOnPaper(int tier)
{
    // Entry n pairs with entry n of the table in Tier, so a new tier must be added to both.
    constexpr std::array colors{0x8C7A5B, 0x9A5E2C, 0x5F6578, 0xB0562A, 0x56688C,
                                0xB07800, 0x1F8C7C, 0x1F7FB8, 0x7A4FD0, 0xC83E72};
    return Color::Hex(colors.at(tier));
}

void SetLook(Sprite& button, ButtonLook look)
{
    // The enumerator's name is part of the sprite's name, so renaming one asks for another
    // picture.
    button.SetSprite("btn_" + std::string(NameOf(look)));
}

void SetLook(Sprite& button, ButtonLook look, bool available)
{
    SetLook(button, available ? look : ButtonLook::disabled);
}

void PlayClick()
{
    ResourceMgr::PlayFX("ClickButton");
}

Action WithClick(Action action)
{
    // The action is called untested, so it must not be empty.
    return [action = std::move(action)] {
        PlayClick();
        action();
    };
}

void PlayLocked()
{
    ResourceMgr::PlayFX("LockButton");
}

} // namespace wl
