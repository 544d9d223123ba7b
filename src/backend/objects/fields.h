#pragma once

#include <algorithm>
#include <concepts>
#include <map>

#include "backend/objects/server_object_base.h"
#include "core/json/binary.h"

/// How each kind of field is filled from a JSON value and turned back into one.
namespace VXServer::fields {

enum class Reading {
    Answer,          ///< An empty list leaves an array as it is.
    WithEmptyArrays, ///< An empty list empties it.
    Saved,           ///< The same, and local fields are read too.
};

enum class Writing {
    Uploadable, ///< Only the keys that the back end takes.
    Mapped,     ///< Every key that the back end knows.
    Saved,      ///< Every field, without loss.
};

void ReadRecord(const json::Table& table, ServerObjectBase& record, Reading reading);
json::Table WriteRecord(ServerObjectBase& record, Writing writing);
/// Appends the binary form of `WriteRecord(record, Writing::Saved)` without making the table. False when a raw table
/// in it is nested too deeply.
bool AppendSavedRecord(std::string& out, ServerObjectBase& record);
/// Reads a table in binary form as `ReadRecord` reads it with `Reading::Saved`, without making it. False when the
/// bytes are not of that form.
bool ReadSavedRecord(json::binary::Reader& reader, ServerObjectBase& record);

/// Numbers and text convert into each other where the value fits, a half rounding to the even neighbour.
/// Gives false, and leaves the field alone, where they do not.
bool TryToCast(const json::Value& value, std::string& field);
bool TryToCast(const json::Value& value, int32_t& field);
bool TryToCast(const json::Value& value, int64_t& field);
bool TryToCast(const json::Value& value, float& field);
bool TryToCast(const json::Value& value, double& field);
bool TryToCast(const json::Value& value, bool& field);
bool TryToCast(const json::Value& value, json::Table& field);

/// Empty text goes to the back end as null; a number that JSON text would round is saved as text.
json::Value ToValue(const std::string& text, Writing writing);
json::Value ToValue(int64_t number, Writing writing);
json::Value ToValue(double number, Writing writing);

template <class T>
json::Value ToValue(const T& field, Writing) {
    return field;
}

/// Appends the binary form of `ToValue(field, Writing::Saved)`.
template <class T>
bool AppendSaved(std::string& out, const T& field) {
    return json::binary::Append(out, ToValue(field, Writing::Saved));
}
inline bool AppendSaved(std::string& out, const std::string& text) {
    json::binary::AppendText(out, text);
    return true;
}

template <class T>
concept Record = std::derived_from<T, ServerObjectBase>;

template <class T>
struct Field;

/// `ReadSaved` reads the next value in binary form as `Read` reads it with `Reading::Saved`, and gives what `Read`
/// would; nothing when the bytes are not of that form. This reads the value whole, which serves any value that is
/// not of the field's own shape.
template <class T>
std::optional<bool> ReadWhole(json::binary::Reader& reader, T& field) {
    const auto value = reader.Next();
    if (!value) return std::nullopt;
    return Field<T>::Read(*value, field, Reading::Saved);
}

/// `Read` gives false when the value is of no use to the field. `Append` writes what `Write` gives when saving.
template <class T>
struct Field {
    static bool Read(const json::Value& value, T& field, Reading) { return TryToCast(value, field); }
    static json::Value Write(T& field, Writing writing) { return ToValue(field, writing); }
    static bool Append(std::string& out, T& field) { return AppendSaved(out, field); }
    static std::optional<bool> ReadSaved(json::binary::Reader& reader, T& field) { return ReadWhole(reader, field); }
};

template <Record T>
struct Field<T> {
    static bool Read(const json::Value& value, T& record, Reading reading) {
        ReadRecord(value.TableOrEmpty(), record, reading == Reading::Saved ? reading : Reading::Answer);
        return value.Is<json::Table>();
    }

    static json::Value Write(T& record, Writing writing) { return WriteRecord(record, writing); }
    static bool Append(std::string& out, T& record) { return AppendSavedRecord(out, record); }

    static std::optional<bool> ReadSaved(json::binary::Reader& reader, T& record) {
        if (!reader.NextIs<json::Table>()) return ReadWhole(reader, record);
        return ReadSavedRecord(reader, record) ? std::optional(true) : std::nullopt;
    }
};

template <Record T>
struct Field<std::shared_ptr<T>> {
    static bool Read(const json::Value& value, std::shared_ptr<T>& record, Reading reading) {
        if (!record) record = std::make_shared<T>();
        return Field<T>::Read(value, *record, reading);
    }

    static json::Value Write(std::shared_ptr<T>& record, Writing writing) {
        if (record) return WriteRecord(*record, writing);
        return writing == Writing::Saved ? json::Value() : json::Table();
    }

    static bool Append(std::string& out, std::shared_ptr<T>& record) {
        return record ? AppendSavedRecord(out, *record) : json::binary::Append(out, json::Value());
    }

    static std::optional<bool> ReadSaved(json::binary::Reader& reader, std::shared_ptr<T>& record) {
        if (!record) record = std::make_shared<T>();
        return Field<T>::ReadSaved(reader, *record);
    }
};

template <class T>
struct Field<std::vector<T>> {
    /// An unusable element keeps its place with a default value, but is left out of an array of records.
    static bool Read(const json::Value& value, std::vector<T>& array, Reading reading) {
        const json::List& list = value.ListOrEmpty();
        if (list.empty() && reading == Reading::Answer) return true;
        array.clear();
        array.reserve(list.size());
        for (const json::Value& entry : list) {
            T element{};
            if (Field<T>::Read(entry, element, reading) || !Record<T>) array.push_back(std::move(element));
        }
        return true;
    }

    static json::Value Write(std::vector<T>& array, Writing writing) {
        if (array.empty() && writing != Writing::Saved) return nullptr;
        json::List list;
        for (T& element : array) list.push_back(Field<T>::Write(element, writing));
        return list;
    }

    static bool Append(std::string& out, std::vector<T>& array) {
        json::binary::AppendListStart(out, array.size());
        return std::ranges::all_of(array, [&](T& element) { return Field<T>::Append(out, element); });
    }

    static std::optional<bool> ReadSaved(json::binary::Reader& reader, std::vector<T>& array) {
        if (!reader.NextIs<json::List>()) return ReadWhole(reader, array);
        const auto count = reader.ListStart();
        if (!count) return std::nullopt;
        array.clear();
        const size_t room = reader.RoomFor<T>(*count);
        array.reserve(room);
        for (size_t i = 0; i < *count; ++i) {
            T element{};
            const auto usable = Field<T>::ReadSaved(reader, element);
            if (!usable) return std::nullopt;
            if (*usable || !Record<T>) array.push_back(std::move(element));
        }
        if (room < *count) array.shrink_to_fit();
        return true;
    }
};

template <class T>
struct Field<std::map<std::string, T>> {
    /// Merges: entries that the table does not mention stay.
    static bool Read(const json::Value& value, std::map<std::string, T>& dictionary, Reading reading) {
        if (reading == Reading::Answer) reading = Reading::WithEmptyArrays;
        for (const auto& [key, member] : value.TableOrEmpty()) {
            const auto [entry, added] = dictionary.try_emplace(key);
            if (!Field<T>::Read(member, entry->second, reading) && added) dictionary.erase(entry);
        }
        return true;
    }

    static json::Value Write(std::map<std::string, T>& dictionary, Writing writing) {
        json::Table table;
        for (auto& [key, entry] : dictionary) table.Set(key, Field<T>::Write(entry, writing));
        return table;
    }

    static bool Append(std::string& out, std::map<std::string, T>& dictionary) {
        json::binary::AppendTableStart(out, dictionary.size());
        return std::ranges::all_of(dictionary, [&](auto& entry) {
            json::binary::AppendKey(out, entry.first);
            return Field<T>::Append(out, entry.second);
        });
    }

    static std::optional<bool> ReadSaved(json::binary::Reader& reader, std::map<std::string, T>& dictionary) {
        if (!reader.NextIs<json::Table>()) return ReadWhole(reader, dictionary);
        const auto count = reader.TableStart();
        if (!count) return std::nullopt;
        for (size_t i = 0; i < *count; ++i) {
            const auto key = reader.Key();
            if (!key) return std::nullopt;
            const auto [entry, added] = dictionary.try_emplace(std::string(*key));
            const auto usable = Field<T>::ReadSaved(reader, entry->second);
            if (!usable) return std::nullopt;
            if (!*usable && added) dictionary.erase(entry);
        }
        return true;
    }
};

} // namespace VXServer::fields
