#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace json {

class Value;
using List = std::vector<Value>;

/// Values by text key. Members keep the order of their first insertion, which is the order they are written in.
class Table {
public:
    using Member = std::pair<std::string, Value>;

    Table();
    Table(std::initializer_list<Member> members);
    Table(const Table&);
    Table(Table&&) noexcept;
    Table& operator=(const Table&);
    Table& operator=(Table&&) noexcept;
    ~Table();

    /// The member's value, or null when there is none. Adding or removing a member ends the pointer's life.
    Value* Find(std::string_view key);
    const Value* Find(std::string_view key) const;
    /// The member's value; a missing member reads as null.
    const Value& At(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    /// The member's value, added as null when missing.
    Value& operator[](std::string_view key);
    void Set(std::string_view key, Value value);
    /// Makes room for that many members in all.
    void Reserve(size_t members);
    /// Gives back the room that growing left unused.
    void ShrinkToFit();
    /// False when there was no such member.
    bool Remove(std::string_view key);
    void Clear();

    size_t size() const { return m_byKey.size(); }
    bool empty() const { return m_byKey.empty(); }
    const Member* begin() const;
    const Member* end() const;

    /// Equal members in any order.
    bool operator==(const Table& other) const;

private:
    std::vector<uint32_t>::const_iterator LowerBound(std::string_view key) const;

    std::vector<Member> m_members;
    /// Indices into `m_members`, sorted by key.
    std::vector<uint32_t> m_byKey;
};

/// Null, a bool, a number, UTF-8 text, a list or a table. Copies are deep.
/// Numbers keep their type; the readers give a double only for what a float cannot hold.
class Value {
public:
    using Variant = std::variant<std::nullptr_t, bool, int32_t, int64_t, float, double, std::string, List, Table>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool value) : m_variant(value) {}
    Value(int32_t value) : m_variant(value) {}
    Value(int64_t value) : m_variant(value) {}
    Value(float value) : m_variant(value) {}
    Value(double value) : m_variant(value) {}
    Value(std::string text) : m_variant(std::move(text)) {}
    Value(std::string_view text) : m_variant(std::string(text)) {}
    Value(const char* text) : m_variant(std::string(text)) {}
    Value(List list) : m_variant(std::move(list)) {}
    Value(Table table) : m_variant(std::move(table)) {}
    /// An empty optional is null.
    template <class T>
    Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value()) {}
    /// Keeps a pointer from turning into a bool.
    Value(const void*) = delete;

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    bool IsNull() const { return Is<std::nullptr_t>(); }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(m_variant);
    }

    /// The content when it has exactly that type, else null.
    template <class T>
    T* As() {
        return std::get_if<T>(&m_variant);
    }
    template <class T>
    const T* As() const {
        return std::get_if<T>(&m_variant);
    }

    /// A number of any type.
    std::optional<double> Number() const;
    /// An integer of either width.
    std::optional<int64_t> Integer() const;
    /// These give an empty text, list or table for a value of any other type.
    const std::string& TextOrEmpty() const;
    const List& ListOrEmpty() const;
    const Table& TableOrEmpty() const;
    /// A table's member; null when it is missing or this is no table, so look-ups can be chained.
    const Value& At(std::string_view key) const { return TableOrEmpty().At(key); }

    const Variant& Content() const { return m_variant; }

    /// Numbers of different types differ.
    bool operator==(const Value& other) const;

private:
    Variant m_variant;
};

} // namespace json
