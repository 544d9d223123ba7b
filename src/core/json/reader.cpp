/*
 * Parses JSON by recursive descent over one view that shrinks from the front as tokens are taken.
 * `ParseValue` chooses a parser by the next characters; the object and array parsers call it back
 * for their members, with the depth already raised. A failure at any level empties the whole
 * result, and nothing tries to resume.
 */
#include <charconv>
#include <limits>

#include "core/json/escapes.h"
#include "core/json/text.h"

namespace json {
namespace {

constexpr std::string_view WHITESPACE = " \t\n\r";
constexpr std::string_view SEPARATORS = " \t\n\r,";
constexpr std::string_view NUMBER_CHARACTERS = "0123456789+-.eE";
constexpr size_t ALWAYS_WIDE_LENGTH = 12;
constexpr size_t UNIT_DIGITS = 4;

template <class T, class... Base>
std::optional<T> ParseWhole(std::string_view text, Base... base) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    // Leftover characters count as failure, so `1-2` is not read as 1. A leading plus fails too,
    // since from_chars does not take one.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

void AppendUtf8(std::string& text, char32_t point) {
    constexpr unsigned LEAD_MARKS[] = {0x00, 0xC0, 0xE0, 0xF0};
    // Counts the bytes after the lead byte, which also picks the lead mark. U+20AC has two, giving
    // E2 and then 82 AC.
    int trailing = (point >= 0x80) + (point >= 0x800) + (point >= FIRST_PAIRED);
    text += static_cast<char>(LEAD_MARKS[trailing] | point >> 6 * trailing);
    while (trailing-- > 0) text += static_cast<char>(0x80 | (point >> 6 * trailing & 0x3F));
}

class Reader {
public:
    explicit Reader(std::string_view text) : m_rest(text) {}

    std::optional<Value> ParseValue(int depth) {
        TakeRun(WHITESPACE);
        // The depth is tested before recursing, which bounds the use of the stack: 128 nested
        // brackets are read, and a 129th fails.
        if (Accept("{")) return depth < MAX_DEPTH ? ParseObject(depth + 1) : std::nullopt;
        if (Accept("[")) return depth < MAX_DEPTH ? ParseArray(depth + 1) : std::nullopt;
        if (Accept("true")) return Value(true);
        if (Accept("false")) return Value(false);
        if (Accept("null")) return Value();
        // Anything unrecognised is tried as a number; with no number characters the text is empty
        // and fails there.
        if (!Accept("\"")) return ParseNumber();
        auto text = ParseString();
        if (!text) return std::nullopt;
        return Value(std::move(*text));
    }

private:
    std::optional<Value> ParseObject(int depth) {
        Table table;
        // Truncated input ends this loop as well: with nothing left, `ParseString` fails.
        while (!AcceptClosing("}")) {
            // Whatever comes first counts as the name's opening quote.
            Take(1);
            const auto name = ParseString();
            TakeRun(WHITESPACE);
            if (!name || !Accept(":")) return std::nullopt;
            auto value = ParseValue(depth);
            if (!value) return std::nullopt;
            // For a repeated name the last value wins, at the place of the first.
            table.Set(*name, std::move(*value));
        }
        // A large answer is held for a while, and its growth would leave much of it empty.
        table.ShrinkToFit();
        return Value(std::move(table));
    }

    std::optional<Value> ParseArray(int depth) {
        List list;
        while (!AcceptClosing("]")) {
            auto value = ParseValue(depth);
            if (!value) return std::nullopt;
            list.push_back(std::move(*value));
        }
        list.shrink_to_fit();
        return Value(std::move(list));
    }

    /// Starts after the opening quote.
    std::optional<std::string> ParseString() {
        std::string text;
        while (true) {
            // With no quote or backslash left this takes all the rest; then neither token is found
            // and the unterminated string fails.
            text += Take(m_rest.find_first_of("\"\\"));
            if (Accept("\"")) return text;
            if (!Accept("\\") || !ParseEscape(text)) return std::nullopt;
        }
    }

    /// An unknown escape is dropped.
    bool ParseEscape(std::string& text) {
        if (m_rest.empty()) return false;
        // This takes one byte. If it leads a longer UTF-8 character, the last branch drops the
        // continuation bytes too, so no broken character stays in the text.
        const char letter = Take(1).front();
        if (letter == 'u') {
            const auto point = ParseCodePoint();
            if (!point) return false;
            AppendUtf8(text, *point);
        } else if (letter == '/') {
            text += letter;
        } else if (const size_t index = ESCAPE_LETTERS.find(letter); index != std::string_view::npos) {
            text += ESCAPED_CHARACTERS[index];
        } else {
            while (!m_rest.empty() && (m_rest.front() & 0xC0) == 0x80) Take(1);
        }
        return true;
    }

    std::optional<char32_t> ParseCodePoint() {
        const auto first = ParseUnit();
        // A failed unit and an ordinary character both return here; only surrogates go on.
        if (!first || *first < HIGH_SURROGATES || *first >= SURROGATES_END) return first;
        Take(2); // The second half's backslash and "u".
        const auto low = ParseUnit();
        if (*first >= LOW_SURROGATES || !low || *low < LOW_SURROGATES || *low >= SURROGATES_END) return std::nullopt;
        // For D83D and DE00: 0x3D shifted by 10 is 0xF400, plus 0x200 and 0x10000 gives U+1F600.
        return FIRST_PAIRED + ((*first - HIGH_SURROGATES) << SURROGATE_BITS) + (*low - LOW_SURROGATES);
    }

    std::optional<uint16_t> ParseUnit() {
        // Near the end `Take` would return fewer digits, and `ParseWhole` would accept them as a
        // full unit.
        if (m_rest.size() < UNIT_DIGITS) return std::nullopt;
        return ParseWhole<uint16_t>(Take(UNIT_DIGITS), 16);
    }

    std::optional<Value> ParseNumber() {
        const std::string_view text = TakeRun(NUMBER_CHARACTERS);
        // from_chars would accept `.5`, so it is refused explicitly.
        if (text.starts_with('.')) return std::nullopt;
        if (text.find_first_of(".eE") != std::string_view::npos) {
            // Float is tried first, even where it loses digits. Only a number out of its range
            // becomes a double: 1e39 does, while 1e400 fits neither and fails.
            if (const auto single = ParseWhole<float>(text)) return Value(*single);
            if (const auto wide = ParseWhole<double>(text)) return Value(*wide);
            return std::nullopt;
        }
        const auto integer = ParseWhole<int64_t>(text);
        if (!integer) return std::nullopt;
        constexpr int64_t LIMIT = std::numeric_limits<int32_t>::max();
        // The range is symmetric, so -2147483648 becomes 64-bit. The length includes leading
        // zeros, so 000000000007 is 64-bit as well.
        const bool narrow = text.size() < ALWAYS_WIDE_LENGTH && *integer >= -LIMIT && *integer <= LIMIT;
        return narrow ? Value(static_cast<int32_t>(*integer)) : Value(*integer);
    }

    bool AcceptClosing(std::string_view bracket) {
        // Commas are skipped like blanks, so `[1,,2,]` reads as two elements.
        TakeRun(SEPARATORS);
        return Accept(bracket);
    }

    bool Accept(std::string_view token) {
        if (!m_rest.starts_with(token)) return false;
        Take(token.size());
        return true;
    }

    std::string_view TakeRun(std::string_view characters) { return Take(m_rest.find_first_not_of(characters)); }

    std::string_view Take(size_t atMost) {
        // substr cuts `atMost` to what is left, so npos from a search means everything.
        // remove_prefix has no such limit and needs the actual size.
        const std::string_view taken = m_rest.substr(0, atMost);
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view m_rest;
};

} // namespace

std::optional<Value> Read(std::string_view text) {
    return Reader(text).ParseValue(0);
}

} // namespace json
