#pragma once

#include "engine/scene/math.h"

// The colours that the whole game shares. A theme's or a prop's own colours live with it.
namespace content::palette {

// The armies. Nothing else uses these three.
inline const engine::Colour OURS = engine::Rgb(0x2F7DF6);
inline const engine::Colour THEIRS = engine::Rgb(0xF0453A);
inline const engine::Colour FALLEN = engine::Rgb(0x8A8F98);

// Screens
inline const engine::Colour PANEL = engine::Rgb(0xFFFDF7);
inline const engine::Colour INK = engine::Rgb(0x232A3B);
inline const engine::Colour GREEN = engine::Rgb(0x35C759);
inline const engine::Colour GOLD = engine::Rgb(0xFFB81F);
inline const engine::Colour WHITE = engine::Rgb(0xFFFFFF);

// What the toys are made of
inline const engine::Colour SKIN = engine::Rgb(0xFFCFA3);
inline const engine::Colour STEEL = engine::Rgb(0xDCE4EE);
inline const engine::Colour IRON = engine::Rgb(0x566178);
inline const engine::Colour WOOD = engine::Rgb(0xB9803F);
inline const engine::Colour LEATHER = engine::Rgb(0x6B4226);
inline const engine::Colour DUST = engine::Rgb(0xFFF6E2);

/// The colour at `share` of its brightness.
inline engine::Colour Shade(engine::Colour colour, float share) {
    return colour * engine::Colour(share, share, share, 1);
}

} // namespace content::palette
