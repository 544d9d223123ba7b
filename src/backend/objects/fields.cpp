#include "backend/objects/fields.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "backend/objects/server_object_mappings.h"

namespace VXServer::fields {
namespace {

/// JSON text holds 15 digits of a number.
constexpr int64_t FIRST_INEXACT = 1'000'000'000'000'000;

template <class T>
bool Parse(std::string_view text, T& field) {
    constexpr std::string_view BLANKS = " \t\n\r";
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    text = text.substr(0, text.find_last_not_of(BLANKS) + 1);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return false;
    field = number;
    return true;
}

template <std::integral T>
bool CastNumber(const json::Value& value, T& field) {
    if (const auto* text = value.As<std::string>()) return Parse(*text, field);
    if (const auto integer = value.Integer()) {
        if (!std::in_range<T>(*integer)) return false;
        field = static_cast<T>(*integer);
        return true;
    }
    constexpr auto LOWEST = static_cast<double>(std::numeric_limits<T>::min());
    const double rounded = std::nearbyint(value.Number().value_or(NAN));
    if (!(rounded >= LOWEST && rounded < -LOWEST)) return false;
    field = static_cast<T>(rounded);
    return true;
}

template <std::floating_point T>
bool CastNumber(const json::Value& value, T& field) {
    if (const auto* text = value.As<std::string>()) return Parse(*text, field);
    const double number = value.Number().value_or(NAN);
    if (!(std::abs(number) <= std::numeric_limits<T>::max())) return false;
    field = static_cast<T>(number);
    return true;
}

template <class T>
bool TakeExact(const json::Value& value, T& field) {
    if (value.Is<T>()) field = *value.As<T>();
    return value.Is<T>();
}

} // namespace

void ReadRecord(const json::Table& table, ServerObjectBase& record, Reading reading) {
    for (const MapObject& mapping : ServerObjectMappings::Of(record)) {
        if (mapping.m_use == KeyUse::Local && reading != Reading::Saved) continue;
        const json::Value& value = table.At(mapping.m_key);
        if (!value.IsNull()) mapping.Read(value, record, reading);
    }
}

json::Table WriteRecord(ServerObjectBase& record, Writing writing) {
    record.Populate();
    json::Table table;
    for (const MapObject& mapping : ServerObjectMappings::Of(record)) {
        if (writing == Writing::Uploadable && mapping.m_use != KeyUse::Uploadable) continue;
        if (writing == Writing::Mapped && mapping.m_use == KeyUse::Local) continue;
        table.Set(mapping.m_key, mapping.Write(record, writing));
    }
    return table;
}

bool AppendSavedRecord(std::string& out, ServerObjectBase& record) {
    record.Populate();
    const ServerObjectMappings& mappings = ServerObjectMappings::Of(record);
    json::binary::AppendTableStart(out, std::ranges::distance(mappings));
    return std::ranges::all_of(mappings, [&](const MapObject& mapping) {
        json::binary::AppendKey(out, mapping.m_key);
        return mapping.AppendSaved(out, record);
    });
}

bool ReadSavedRecord(json::binary::Reader& reader, ServerObjectBase& record) {
    const auto count = reader.TableStart();
    if (!count) return false;
    const ServerObjectMappings& mappings = ServerObjectMappings::Of(record);
    for (size_t i = 0; i < *count; ++i) {
        const auto key = reader.Key();
        if (!key) return false;
        const MapObject* mapping = mappings.GetValue(*key);
        // As in a table, a key that the class does not know and a null value leave the fields alone.
        const bool read = mapping && !reader.NextIs<std::nullptr_t>() ? mapping->ReadSaved(reader, record).has_value()
                                                                      : reader.Next().has_value();
        if (!read) return false;
    }
    return true;
}

bool TryToCast(const json::Value& value, std::string& field) {
    if (const auto integer = value.Integer()) {
        field = fmt::to_string(*integer);
    } else if (const auto* single = value.As<float>()) {
        field = fmt::to_string(*single);
    } else {
        return TakeExact(value, field);
    }
    return true;
}

bool TryToCast(const json::Value& value, int32_t& field) {
    return CastNumber(value, field);
}

bool TryToCast(const json::Value& value, int64_t& field) {
    return CastNumber(value, field);
}

bool TryToCast(const json::Value& value, float& field) {
    return CastNumber(value, field);
}

bool TryToCast(const json::Value& value, double& field) {
    return CastNumber(value, field);
}

bool TryToCast(const json::Value& value, bool& field) {
    return TakeExact(value, field);
}

bool TryToCast(const json::Value& value, json::Table& field) {
    return TakeExact(value, field);
}

json::Value ToValue(const std::string& text, Writing writing) {
    return text.empty() && writing != Writing::Saved ? json::Value() : text;
}

json::Value ToValue(int64_t number, Writing writing) {
    const bool exact = number > -FIRST_INEXACT && number < FIRST_INEXACT;
    return exact || writing != Writing::Saved ? json::Value(number) : fmt::to_string(number);
}

json::Value ToValue(double number, Writing writing) {
    return writing == Writing::Saved ? fmt::to_string(number) : json::Value(number);
}

} // namespace VXServer::fields
