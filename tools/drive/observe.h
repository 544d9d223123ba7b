#pragma once

#include <array>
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

/// How the game stands. Levels and stages count from 0.
struct Standing {
    int m_level = 0;
    int m_stage = 0;
    int64_t m_coins = 0;
    /// Ours, then theirs.
    std::array<int, 2> m_living{};

    bool operator==(const Standing&) const = default;
};

Standing GetStanding();
/// Whether that upgrade button is offering its upgrade for a video.
bool OffersVideo(const std::string& button);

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
