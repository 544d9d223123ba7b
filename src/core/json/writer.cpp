/*
 * Turns a Value tree into JSON text made of plain ASCII, appending everything to one string.
 * Containers, members and single values call each other recursively and pass the depth along,
 * which bounds the nesting. A failure travels up as false, and Write then drops the partial text,
 * so a caller gets the whole text or nothing.
 */
#include <fmt/format.h>

#include <bit>
#include <cmath>

#include "core/json/escapes.h"
#include "core/json/text.h"

namespace json {
namespace {

/// Enough for a typical save bucket or request to be written without the buffer growing.
constexpr size_t BUILDER_CAPACITY = 2000;
constexpr std::string_view SEPARATOR = ", ";
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
constexpr char32_t LAST_CODE_POINT = 0x10FFFF;

/// Takes one character off the front of UTF-8 text; malformed bytes give the replacement character.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The number of leading one bits is the length of the sequence: 0xE2 is 1110 0010, so 3 bytes.
    // A single one bit marks a continuation byte with no lead before it.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT_CHARACTER;
    // The shift binds before the mask: length 3 gives 0x0F, which keeps the payload bits of the
    // lead.
    char32_t point = lead & 0x7F >> length;
    for (int taken = 1; taken < length; ++taken) {
        // The byte that does not fit stays in the text and is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT_CHARACTER;
        point = point << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool surrogate = point >= HIGH_SURROGATES && point < SURROGATES_END;
    return surrogate || point > LAST_CODE_POINT ? REPLACEMENT_CHARACTER : point;
}

void SerializeUnit(std::string& out, char32_t unit) {
    fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<uint32_t>(unit));
}

void SerializeString(std::string& out, std::string_view text) {
    out += '"';
    while (!text.empty()) {
        // Must come before TakeCodePoint, which strips this character from the front.
        const size_t escape = ESCAPED_CHARACTERS.find(text.front());
        const char32_t point = TakeCodePoint(text);
        if (escape != std::string_view::npos) {
            out += {'\\', ESCAPE_LETTERS[escape]};
        } else if (point >= ' ' && point <= '~') {
            out += static_cast<char>(point);
        } else if (point < FIRST_PAIRED) {
            SerializeUnit(out, point);
        } else {
            // Beyond 16 bits JSON needs a surrogate pair: U+1F600 less 0x10000 is 0xF600, whose
            // upper part 0x3D gives d83d and whose low ten bits 0x200 give de00.
            SerializeUnit(out, HIGH_SURROGATES + ((point - FIRST_PAIRED) >> SURROGATE_BITS));
            SerializeUnit(out, LOW_SURROGATES + (point - FIRST_PAIRED) % (1 << SURROGATE_BITS));
        }
    }
    out += '"';
}

// Declared ahead because members and containers recurse into it.
bool SerializeValue(std::string& out, const Value& value, int depth);

bool SerializeValue(std::string& out, const Table::Member& member, int depth) {
    SerializeString(out, member.first);
    out += ':';
    return SerializeValue(out, member.second, depth);
}

template <class Container>
bool SerializeAll(std::string& out, char open, const Container& elements, char close, int depth) {
    // The root has depth 0, so at most MAX_DEPTH containers lie inside each other, empty ones
    // included.
    if (depth >= MAX_DEPTH) return false;
    out += open;
    std::string_view separator;
    for (const auto& element : elements) {
        // The first element gets the empty separator, and the exchange leaves the comma for those
        // after it.
        out += std::exchange(separator, SEPARATOR);
        if (!SerializeValue(out, element, depth + 1)) return false;
    }
    out += close;
    return true;
}

bool SerializeValue(std::string& out, const Value& value, int depth) {
    if (const auto* table = value.As<Table>()) return SerializeAll(out, '{', *table, '}', depth);
    if (const auto* list = value.As<List>()) return SerializeAll(out, '[', *list, ']', depth);
    if (const auto* text = value.As<std::string>()) {
        SerializeString(out, *text);
    } else if (const auto* flag = value.As<bool>()) {
        out += *flag ? "true" : "false";
    } else if (const auto number = value.Number()) {
        // JSON has no form for infinity or NaN, so one such number fails the whole write.
        if (!std::isfinite(*number)) return false;
        // Adding 0 turns a negative zero into "0".
        fmt::format_to(std::back_inserter(out), "{:.15G}", *number + 0.0);
    } else {
        out += "null";
    }
    return true;
}

} // namespace

std::optional<std::string> Write(const Value& value) {
    std::string out;
    out.reserve(BUILDER_CAPACITY);
    if (!SerializeValue(out, value, 0)) return std::nullopt;
    return out;
}

} // namespace json
