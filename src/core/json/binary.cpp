/*
 * Turns values into tagged bytes and back. Writing recurses through the `Append` overloads, which
 * use the public start, key and count helpers, so a container streamed piece by piece comes out in
 * the same form. Reading consumes one view from the front: `Take` alone shortens it, and a failed
 * step hands an empty optional up to the caller. A failure undoes nothing: bytes already appended
 * or consumed stay so, and the caller should discard the output or the reader.
 */
#include "core/json/binary.h"

#include <algorithm>
#include <array>
#include <bit>

namespace json::binary {
namespace {

/// A value's tag is the index of its type in `Value::Variant`.
enum Tag : uint8_t { NONE, BOOL, INT32, INT64, FLOAT, DOUBLE, TEXT, LIST, TABLE, TAG_COUNT };
// Reordering the variant's types changes the stored form. This checks the count and the two
// container tags; the order of the scalar types has to be kept in step with the enum by hand.
static_assert(std::variant_size_v<Value::Variant> == TAG_COUNT && TagOf<Table>() == TABLE && TagOf<List>() == LIST);

template <class T>
void AppendNumber(std::string& out, T number) {
    if constexpr (std::floating_point<T>) {
        using Bits = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;
        // Floating-point numbers travel as raw bits, so NaN, infinities and negative zero come
        // back unchanged.
        AppendNumber(out, std::bit_cast<Bits>(number));
    } else {
        const auto bits = static_cast<std::make_unsigned_t<T>>(number);
        std::array<char, sizeof(T)> bytes;
        // Shifting fixes the byte order whatever the host's own is: the int32_t 258 becomes 02 01
        // 00 00.
        for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<char>(bits >> (8 * i));
        out.append(bytes.data(), bytes.size());
    }
}

template <class T>
T ToNumber(std::string_view bytes) {
    if constexpr (std::floating_point<T>) {
        using Bits = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;
        return std::bit_cast<T>(ToNumber<Bits>(bytes));
    } else {
        std::make_unsigned_t<T> bits = 0;
        // The cast to uint8_t comes first because a plain char may be signed, and 0xFF would then
        // spread ones over the higher bytes. Widening before the shift matters for 64-bit numbers,
        // where the shift reaches 56.
        for (size_t i = 0; i < sizeof(T); ++i) bits |= decltype(bits){static_cast<uint8_t>(bytes[i])} << (8 * i);
        return static_cast<T>(bits);
    }
}

void AppendCount(std::string& out, size_t count) {
    AppendNumber(out, static_cast<uint32_t>(count));
}

bool Append(std::string& out, const Value& value, int depth);

bool Append(std::string& out, const Table& table, int depth) {
    if (depth > MAX_DEPTH) return false;
    AppendTableStart(out, table.size());
    for (const auto& [key, member] : table) {
        AppendKey(out, key);
        if (!Append(out, member, depth + 1)) return false;
    }
    return true;
}

bool Append(std::string& out, const Value& value, int depth) {
    // The root is at depth 0 and scalars count too, so a number inside 128 nested lists sits at
    // depth 128 and still passes.
    if (depth > MAX_DEPTH) return false;
    const auto tag = static_cast<Tag>(value.Content().index());
    // The table overload writes its own tag and gets the same depth, so a table is not counted as
    // two levels.
    if (tag == TABLE) return Append(out, *value.As<Table>(), depth);
    if (tag == LIST) {
        AppendListStart(out, value.As<List>()->size());
        return std::ranges::all_of(*value.As<List>(),
                                   [&](const Value& element) { return Append(out, element, depth + 1); });
    }
    out += static_cast<char>(tag);
    switch (tag) {
        case BOOL: out += static_cast<char>(*value.As<bool>()); return true;
        case INT32: AppendNumber(out, *value.As<int32_t>()); return true;
        case INT64: AppendNumber(out, *value.As<int64_t>()); return true;
        case FLOAT: AppendNumber(out, *value.As<float>()); return true;
        case DOUBLE: AppendNumber(out, *value.As<double>()); return true;
        case TEXT: AppendKey(out, *value.As<std::string>()); return true;
        // NONE has no content; its tag byte is the whole value.
        default: return true;
    }
}

} // namespace

bool Append(std::string& out, const Value& value) {
    return Append(out, value, 0);
}

bool Append(std::string& out, const Table& table) {
    return Append(out, table, 0);
}

void AppendListStart(std::string& out, size_t count) {
    out += static_cast<char>(LIST);
    AppendCount(out, count);
}

void AppendTableStart(std::string& out, size_t count) {
    out += static_cast<char>(TABLE);
    AppendCount(out, count);
}

void AppendText(std::string& out, std::string_view text) {
    out += static_cast<char>(TEXT);
    AppendKey(out, text);
}

void AppendKey(std::string& out, std::string_view key) {
    AppendCount(out, key.size());
    out += key;
}

std::optional<Value> Reader::Next() {
    return Next(0);
}

std::optional<size_t> Reader::ListStart() {
    return StartOf(LIST);
}

std::optional<size_t> Reader::TableStart() {
    return StartOf(TABLE);
}

std::optional<size_t> Reader::StartOf(uint8_t tag) {
    // The tag is consumed even when it does not match, so a caller unsure of the type asks
    // `NextIs` first, as `Next` does.
    const auto taken = Take(1);
    const auto count = taken && static_cast<uint8_t>((*taken)[0]) == tag ? TakeCount() : std::nullopt;
    // Every element takes a byte at least, so a greater count is damage.
    return count && *count <= m_rest.size() ? count : std::nullopt;
}

template <class Container>
std::optional<Value> Reader::Members(std::optional<size_t> count, int depth) {
    constexpr bool KEYED = std::is_same_v<Container, Table>;
    if (!count) return std::nullopt;
    Container container;
    // With 400 bytes left, a count of 300 and elements of 40 bytes in memory, this reserves room
    // for 10, not 300.
    const size_t room = RoomFor<std::conditional_t<KEYED, Table::Member, Value>>(*count);
    if constexpr (KEYED) container.Reserve(room);
    if constexpr (!KEYED) container.reserve(room);
    for (size_t i = 0; i < *count; ++i) {
        // A list has no keys, so an empty view stands for a key that was read and both kinds share
        // the next test. In a table, a failed key stops the read before its value.
        const auto key = KEYED ? Key() : std::string_view();
        auto member = key ? Next(depth + 1) : std::nullopt;
        if (!member) return std::nullopt;
        // A repeated key overwrites the earlier value but keeps the earlier place.
        if constexpr (KEYED) container.Set(*key, std::move(*member));
        if constexpr (!KEYED) container.push_back(std::move(*member));
    }
    // As in the JSON reader, growth past the room gives back what it left empty.
    if (room < *count) {
        if constexpr (KEYED) container.ShrinkToFit();
        if constexpr (!KEYED) container.shrink_to_fit();
    }
    return Value(std::move(container));
}

std::optional<std::string_view> Reader::Key() {
    const auto length = TakeCount();
    return length ? Take(*length) : std::nullopt;
}

std::optional<std::string_view> Reader::Take(size_t bytes) {
    // The result points into the caller's bytes, which must therefore outlive the reader and any
    // key taken from it.
    if (bytes > m_rest.size()) return std::nullopt;
    const std::string_view taken = m_rest.substr(0, bytes);
    m_rest.remove_prefix(bytes);
    return taken;
}

std::optional<uint32_t> Reader::TakeCount() {
    const auto bytes = Take(sizeof(uint32_t));
    return bytes ? std::optional(ToNumber<uint32_t>(*bytes)) : std::nullopt;
}

std::optional<Value> Reader::Next(int depth) {
    if (depth > MAX_DEPTH) return std::nullopt;
    // `NextIs` only peeks, so the start call still finds the tag to consume. A start that fails
    // passes an empty count, which `Members` turns into an empty result.
    if (NextIs<List>()) return Members<List>(ListStart(), depth);
    if (NextIs<Table>()) return Members<Table>(TableStart(), depth);
    const auto tag = Take(1);
    if (!tag) return std::nullopt;
    // The argument only selects T; its value is unused.
    const auto number = [&]<class T>(T) -> std::optional<Value> {
        const auto bytes = Take(sizeof(T));
        return bytes ? std::optional<Value>(ToNumber<T>(*bytes)) : std::nullopt;
    };
    switch (static_cast<uint8_t>((*tag)[0])) {
        case NONE: return Value();
        case BOOL: {
            const auto flag = Take(1);
            // Only 0 and 1 are accepted, so each flag has exactly one encoding.
            if (!flag || static_cast<uint8_t>((*flag)[0]) > 1) return std::nullopt;
            return Value((*flag)[0] == 1);
        }
        case INT32: return number(int32_t{});
        case INT64: return number(int64_t{});
        case FLOAT: return number(float{});
        case DOUBLE: return number(double{});
        case TEXT: {
            const auto text = Key();
            return text ? std::optional<Value>(*text) : std::nullopt;
        }
        default: return std::nullopt;
    }
}

} // namespace json::binary
