/*
 * Implements the value type and its table. A table keeps its members in insertion order and,
 * beside them, their indices sorted by key, so iteration follows insertion while lookup is a
 * binary search. The two must stay in step: each member's index appears exactly once in `m_byKey`.
 */
#include "core/json/value.h"

#include <algorithm>

namespace json {
namespace {

template <class T>
const T& OrEmpty(const T* content) {
    // One constant per type, which lives until the program ends, so the returned reference
    // outlasts the call.
    static const T EMPTY;
    return content ? *content : EMPTY;
}

} // namespace

// The special members are defined here so that the variant's machinery is compiled once.
Table::Table() = default;
Table::Table(const Table&) = default;
Table::Table(Table&&) noexcept = default;
Table& Table::operator=(Table&&) noexcept = default;
Table::~Table() = default;

Table& Table::operator=(const Table& other) {
    // The copy is complete before anything here is replaced, so `other` may be this table or one
    // nested in it.
    return *this = Table(other);
}

Table::Table(std::initializer_list<Member> members) {
    for (const auto& [key, value] : members) Set(key, value);
}

std::vector<uint32_t>::const_iterator Table::LowerBound(std::string_view key) const {
    // Finds the first key not less than `key`: either the match or the place to insert it, so
    // callers must compare the key themselves.
    return std::partition_point(m_byKey.begin(), m_byKey.end(),
                                [&](uint32_t index) { return m_members[index].first < key; });
}

const Value* Table::Find(std::string_view key) const {
    const auto found = LowerBound(key);
    return found != m_byKey.end() && m_members[*found].first == key ? &m_members[*found].second : nullptr;
}

Value* Table::Find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Table::At(std::string_view key) const {
    return OrEmpty(Find(key));
}

Value& Table::operator[](std::string_view key) {
    const auto place = LowerBound(key);
    if (place != m_byKey.end() && m_members[*place].first == key) return m_members[*place].second;
    // The index goes in before the member does, while the size still equals the new member's
    // position.
    m_byKey.insert(place, static_cast<uint32_t>(m_members.size()));
    // The reference holds only until members are next added or removed, as that may move them.
    return m_members.emplace_back(std::string(key), Value()).second;
}

void Table::Set(std::string_view key, Value value) {
    (*this)[key] = std::move(value);
}

void Table::Reserve(size_t members) {
    m_members.reserve(members);
    m_byKey.reserve(members);
}

void Table::ShrinkToFit() {
    m_members.shrink_to_fit();
    m_byKey.shrink_to_fit();
}

bool Table::Remove(std::string_view key) {
    if (!Contains(key)) return false;
    const auto found = LowerBound(key);
    // Read before the erase, which invalidates `found`.
    const uint32_t removed = *found;
    m_byKey.erase(found);
    m_members.erase(m_members.begin() + removed);
    // Members after the gap moved down by one. After inserting c, a, b the indices are 1, 2, 0;
    // removing a leaves 2, 0, corrected to 1, 0.
    for (uint32_t& index : m_byKey) {
        if (index > removed) --index;
    }
    return true;
}

void Table::Clear() {
    *this = Table();
}

const Table::Member* Table::begin() const {
    return m_members.data();
}

const Table::Member* Table::end() const {
    return m_members.data() + m_members.size();
}

bool Table::operator==(const Table& other) const {
    // Both sides are walked in key order, so insertion order does not affect equality.
    return std::ranges::equal(m_byKey, other.m_byKey, [&](uint32_t ours, uint32_t theirs) {
        return m_members[ours] == other.m_members[theirs];
    });
}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// Both assignments detach the source first: it may be a part of this value.
Value& Value::operator=(const Value& other) {
    return *this = Value(other);
}

Value& Value::operator=(Value&& other) noexcept {
    Variant detached = std::move(other.m_variant);
    m_variant = std::move(detached);
    return *this;
}

std::optional<double> Value::Number() const {
    // Beyond 2^53 the conversion to double may round.
    if (const auto integer = Integer()) return static_cast<double>(*integer);
    if (const auto* single = As<float>()) return *single;
    if (const auto* wide = As<double>()) return *wide;
    return std::nullopt;
}

// Floating-point values give nothing here, even 3.0.
std::optional<int64_t> Value::Integer() const {
    if (const auto* narrow = As<int32_t>()) return *narrow;
    if (const auto* wide = As<int64_t>()) return *wide;
    return std::nullopt;
}

const std::string& Value::TextOrEmpty() const {
    return OrEmpty(As<std::string>());
}

const List& Value::ListOrEmpty() const {
    return OrEmpty(As<List>());
}

const Table& Value::TableOrEmpty() const {
    return OrEmpty(As<Table>());
}

bool Value::operator==(const Value& other) const {
    // The held types must match too: a 32-bit 1 differs from a 64-bit 1.
    return m_variant == other.m_variant;
}

} // namespace json
