#pragma once

#include "content/ui/buttons.h"
#include "game/widgets/video_earnings_buttons.h"

namespace content {

/// The video button over the collect button, 330 units tall; each springs in when its turn comes. The owner binds
/// the three presses.
VideoEarningsButtons& EarningsButtons(engine::Object& parent, engine::Vec2 position = {},
                                      engine::Vec2 anchor = anchor::CENTRE);

} // namespace content
