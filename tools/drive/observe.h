#pragma once

#include <string>
#include <vector>

#include "engine/scene/math.h"

// What a player can see of the running game. Screens and pop-ups go by the names of their classes.
namespace drive {

/// The screen on top; empty when there is none.
std::string ScreenName();
/// The open pop-ups, topmost last.
std::vector<std::string> PopUpNames();
/// Whether that is the screen or an open pop-up.
bool IsShowing(const std::string& name);
std::vector<std::string> VisibleTexts();

struct Control {
    /// Pixels from the top left.
    engine::Vec2 m_centre;
    /// Why it cannot be pressed, such as "hidden"; empty when it can.
    std::string m_obstacle;
};

/// The topmost control of that name.
Control FindControl(const std::string& name);
bool CanPress(const std::string& name);

} // namespace drive
