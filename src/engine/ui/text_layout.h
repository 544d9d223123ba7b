#pragma once

#include <string>
#include <vector>

#include "engine/scene/math.h"

namespace engine::ui {

class Fonts;

/// Text broken into lines at the largest size that fits a box.
struct TextLayout {
    /// From one baseline to the next, in ems.
    static constexpr float LINE_HEIGHT = 1.15f;

    struct Line {
        std::u32string m_characters;
        /// In ems.
        float m_width = 0;
    };

    std::vector<Line> m_lines;
    /// The font size after shrinking.
    float m_size = 0;
};

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

TextLayout LayOutText(Fonts& fonts, std::u32string_view text, float size, Vec2 box, bool wrap);

} // namespace engine::ui
