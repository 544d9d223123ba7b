#pragma once

#include "content/ui/elements.h"

// What several screens show. `parent` fills the safe area.
namespace content {

/// The castle's name over the stage pips, at the top. Gives the name's text.
engine::ui::Text& CastleHeader(engine::Object& parent);
/// The balance, in the top right corner.
void CoinCounter(engine::Object& parent);
/// The weapons of the army's current level.
engine::Object& WeaponIcons(engine::Object& parent, const Box& box);

} // namespace content
