#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/text.h"

/// A compact binary form of values, which keeps every number's type and bits and every text's bytes exactly.
/// Each value is a tag byte and then its content; lengths and counts are 32-bit little-endian. Safe on any thread.
namespace json::binary {

/// Appends the value; false when it is nested deeper than `MAX_DEPTH`.
bool Append(std::string& out, const Value& value);
bool Append(std::string& out, const Table& table);
/// The start of a list of `count` elements, each of which is then appended.
void AppendListStart(std::string& out, size_t count);
/// The start of a table of `count` members, each of which is then a key and a value.
void AppendTableStart(std::string& out, size_t count);
void AppendKey(std::string& out, std::string_view key);
/// The same as appending a text value.
void AppendText(std::string& out, std::string_view text);

/// The tag of a value of type T: its index in `Value::Variant`.
template <class T, size_t INDEX = 0>
constexpr uint8_t TagOf() {
    if constexpr (std::is_same_v<std::variant_alternative_t<INDEX, Value::Variant>, T>) {
        return INDEX;
    } else {
        return TagOf<T, INDEX + 1>();
    }
}

/// Reads values in the order they were appended. Any read gives nothing once the bytes end too soon or are not
/// of this form.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_rest(bytes) {}

    std::optional<Value> Next();
    /// Whether the next value is a T, without reading it.
    template <class T>
    bool NextIs() const {
        return !m_rest.empty() && static_cast<uint8_t>(m_rest.front()) == TagOf<T>();
    }
    /// The element count of a list whose elements follow, to be read with `Next`.
    std::optional<size_t> ListStart();
    /// The member count of a table whose members follow, to be read with `Key` and `Next`.
    std::optional<size_t> TableStart();
    std::optional<std::string_view> Key();
    bool AtEnd() const { return m_rest.empty(); }
    /// How many elements of type T to make room for when a start announces `count`: no more than the bytes left
    /// could hold, so that a damaged count cannot ask for more memory than the bytes that are left. Elements past
    /// that room grow their container as they are read.
    template <class T>
    size_t RoomFor(size_t count) const {
        return std::min(count, m_rest.size() / sizeof(T));
    }

private:
    std::optional<Value> Next(int depth);
    /// The count of a list or table with this tag, once its tag and count have read.
    std::optional<size_t> StartOf(uint8_t tag);
    /// The `count` members of a list or a table whose start has been read.
    template <class Container>
    std::optional<Value> Members(std::optional<size_t> count, int depth);
    std::optional<std::string_view> Take(size_t bytes);
    std::optional<uint32_t> TakeCount();

    std::string_view m_rest;
};

} // namespace json::binary
