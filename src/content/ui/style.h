#pragma once

#include "content/palette.h"

namespace content {

/// The screens' own colours, beside the shared ones.
namespace palette {
/// Title ribbons, badges and whatever else is festive.
inline const engine::Colour PURPLE = engine::Rgb(0x8A5CF6);
inline const engine::Colour ORANGE = engine::Rgb(0xFF8A2B);
inline const engine::Colour PINK = engine::Rgb(0xFF5C93);
inline const engine::Colour TEAL = engine::Rgb(0x1FBFC7);
/// Buttons that are not the way on.
inline const engine::Colour SLATE = engine::Rgb(0x66759E);
/// A well sunk into a panel.
inline const engine::Colour WELL = engine::Rgb(0xF1EADA);
/// Lies over the scene, behind a pop-up or the results.
inline const engine::Colour DIMMER = engine::Rgb(0x18226B, 0.74f);
/// Small print.
inline const engine::Colour FAINT_INK = engine::Rgb(0x6C7388);

inline engine::Colour Faded(engine::Colour colour, float alpha) {
    return {engine::Vec3(colour), alpha};
}
} // namespace palette

/// Glyphs of the icon font.
namespace icon {
inline constexpr char32_t ARROW_DOWN = 0xE5DB, ARROW_RIGHT = 0xE154, ARROW_UP = 0xE5D8, BLOCK = 0xE14B, CART = 0xE8CC,
                          CASTLE = 0xEAB1, CHECK = 0xE5CA, CLOCK = 0xE8B5, CLOSE = 0xE5CD, FLAG = 0xE153, GIFT = 0xE8F6,
                          INFO = 0xE88E, KEY = 0xE0DA, LOCK = 0xE897, MAIL = 0xE158, MOON = 0xEF44, OPEN_LINK = 0xE89E,
                          PEOPLE = 0xF233, PLAY = 0xE037, PRIVACY = 0xF0DC, REFRESH = 0xE5D5, SETTINGS = 0xE8B8,
                          SKIP = 0xE044, SOUND = 0xE050, STAR = 0xE838, TOUCH = 0xE913, TROPHY = 0xEA23,
                          UPDATE = 0xE62A, VIBRATION = 0xE62D, WIFI_OFF = 0xE648;
} // namespace icon

/// No touch target is smaller than this.
inline constexpr float TOUCH_SIZE = 130;
/// Screens keep this much of their bottom edge clear for the banner.
inline constexpr float BANNER_HEIGHT = 150;

} // namespace content
