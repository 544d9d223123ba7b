/*
 * Decodes UTF-8, breaks text into lines and finds the size at which they fit a box. Widths are
 * kept in ems, so the same lines can be scaled without measuring again. Unwrapped text therefore
 * needs one pass, while wrapped text is broken afresh at each smaller size, as more words then fit
 * on a line.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/ui/fonts.h"

namespace engine::ui {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
/// Wrapped text tries sizes this much smaller each time, and is then scaled as it stands.
constexpr float SHRINK_STEP = 0.94f;
constexpr int MAX_SHRINK_STEPS = 30;

float Width(Fonts& fonts, std::u32string_view text) {
    float width = 0;
    // The advance depends on the next character as well; 0 stands for none.
    for (size_t i = 0; i < text.size(); ++i) width += fonts.Advance(text[i], i + 1 < text.size() ? text[i + 1] : 0);
    return width;
}

std::vector<TextLayout::Line> BreakLines(Fonts& fonts, std::u32string_view text, float maxEms) {
    std::vector<TextLayout::Line> lines;
    const auto endOfWord = [&](size_t from) { return std::min(text.find_first_of(U" \n", from), text.size()); };
    // The `<=` gives empty text one empty line, and text that ends in "\n" an empty last line.
    for (size_t start = 0; start <= text.size();) {
        size_t end = endOfWord(start);
        // Takes further words while the line still fits. The first word is taken unmeasured, so
        // one that is too long gets a line to itself and isn't split.
        while (end < text.size() && text[end] == U' ') {
            const size_t longer = endOfWord(end + 1);
            if (Width(fonts, text.substr(start, longer - start)) > maxEms) break;
            end = longer;
        }
        const auto line = text.substr(start, end - start);
        lines.push_back({std::u32string(line), Width(fonts, line)});
        start = end + 1;
    }
    return lines;
}

float LargestSize(const std::vector<TextLayout::Line>& lines, Vec2 box) {
    // The first line takes one em and each further one `LINE_HEIGHT`: three lines in a height of
    // 66 give 66 / 3.3 = 20.
    float size = box.y / (1 + (lines.size() - 1) * TextLayout::LINE_HEIGHT);
    for (const auto& line : lines) {
        if (line.m_width > 0) size = std::min(size, box.x / line.m_width);
    }
    // A box narrower than its outline margins is negative, which becomes size 0.
    return std::max(size, 0.0f);
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<uint8_t>(text[i++]);
        // The leading ones give the sequence's length: 0 for ASCII, 2 to 4 for a lead byte, 1 for
        // a stray continuation byte. The bytes C3 A9 have length 2; the mask leaves 3, and 3 << 6
        // | 0x29 is U+00E9.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int missing = std::max(length - 1, 0);
        // Stops at a byte that doesn't continue the sequence, which is then read as a lead byte in
        // its own right.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) {
            character = character << 6 | (text[i++] & 0x3F);
        }
        // A zero character is replaced too, so that 0 can mean "no next character" when measuring.
        characters += length == 1 || length > 4 || missing > 0 || character == 0 ? REPLACEMENT : character;
    }
    return characters;
}

TextLayout LayOutText(Fonts& fonts, std::u32string_view text, float size, Vec2 box, bool wrap) {
    for (int step = 0;; ++step, size *= SHRINK_STEP) {
        auto lines = BreakLines(fonts, text, wrap ? box.x / size : std::numeric_limits<float>::infinity());
        const float fitting = LargestSize(lines, box);
        // Wrapped lines are accepted once the size that fits them is within one step of the size
        // they were broken for. After the last step, at about 16% of the first size, they are kept
        // and simply scaled to fit.
        if (!wrap || fitting >= size * SHRINK_STEP || step == MAX_SHRINK_STEPS) {
            return {std::move(lines), std::min(size, fitting)};
        }
    }
}

} // namespace engine::ui
