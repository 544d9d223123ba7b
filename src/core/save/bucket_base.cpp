/*
 * Moves a bucket's table between memory and its preference entry. Saving encodes the table as
 * JSON, compresses it and wraps it in an envelope that is encoded again; loading undoes these
 * steps and also takes a plain table. Changes only mark the bucket, and SaveToDisk does the
 * writing. A stored entry that cannot be read goes through Salvage, which keeps its text aside
 * before anything replaces it.
 */
#include "core/save/bucket_base.h"

#include "core/json/json_serializer.h"
#include "core/utils/application.h"
#include "core/utils/compression.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace VXCore {
namespace {

std::optional<json::Table> DecodeTable(std::string_view text) {
    json::Value value = JsonSerializer::JsonDecode(text);
    if (auto* table = value.As<json::Table>()) return std::move(*table);
    return std::nullopt;
}

/// The values of a stored bucket, or nothing when they cannot be read.
std::optional<json::Table> DecodeBucket(std::string_view text) {
    const auto stored = DecodeTable(text);
    return stored ? BucketBase::BuildDecompressedData(*stored) : std::nullopt;
}

} // namespace

void BucketBase::Register(KeyBucketDict& keyBucketDict, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        // The dictionary holds a plain pointer to this bucket, so the bucket must outlive its use.
        if (!keyBucketDict.emplace(key, this).second) {
            throw std::logic_error(fmt::format("the save key {} is registered twice", key));
        }
    }
}

void BucketBase::TransferKey(const KeyBucketDict& keys, std::string_view key) {
    const json::Value* value = GetValue(key);
    const auto holder = keys.find(key);
    // When this bucket is itself the registered holder, deleting the key below would lose the
    // value.
    if (!value || holder == keys.end() || holder->second == this) return;
    // A value already in the new bucket wins. The old one is deleted either way, and both tables
    // are marked only if they change.
    if (!holder->second->GetValue(key)) holder->second->SetValue(key, *value);
    DeleteKey(key);
}

void BucketBase::SetValue(std::string_view key, json::Value value) {
    m_data.Set(key, std::move(value));
    m_needsSaveToDisk = true;
}

void BucketBase::DeleteKey(std::string_view key) {
    if (m_data.Remove(key)) m_needsSaveToDisk = true;
}

void BucketBase::DeleteAll() {
    m_data.Clear();
    platform::Prefs().DeleteKey(GetBucketKey());
    // The entry is gone from the preferences at once, and the next save writes an envelope around
    // an empty table.
    m_needsSaveToDisk = true;
}

void BucketBase::SaveToDisk() {
    if (!m_needsSaveToDisk) return;
    const auto envelope = BuildCompressedData();
    const auto text = envelope ? JsonSerializer::JsonEncode(*envelope) : std::nullopt;
    if (!text) return platform::LogWarning("the save bucket {} holds a value that cannot be written", GetBucketKey());
    platform::Prefs().SetString(GetBucketKey(), *text);
    // Reached only after the text was handed over, so a bucket that failed to encode stays marked.
    m_needsSaveToDisk = false;
}

void BucketBase::LoadFromDisk() {
    const platform::Preferences& preferences = platform::Prefs();
    if (const auto text = preferences.Find<std::string>(GetBucketKey())) {
        // An empty text holds no values yet, as a missing entry does.
        auto values = text->empty() ? json::Table() : DecodeBucket(*text);
        m_data = values ? std::move(*values) : Salvage(*text);
    } else if (const auto other = preferences.FindAsJson(GetBucketKey())) {
        // The entry exists but is not text, so its JSON form is what gets kept aside.
        m_data = Salvage(*other);
    }
    // Runs after each load, also when nothing was stored, so a subclass must cope with an empty
    // table.
    ProcessDataFromDisk();
}

json::Table BucketBase::Salvage(const std::string& damaged) {
    platform::Preferences& preferences = platform::Prefs();
    const std::string key = GetBucketKey();
    // Comes first, because the entry under this key is overwritten or deleted further down.
    const auto kept = preferences.KeepAside(key, damaged);
    preferences.MarkFileDamaged();
    const auto copy = preferences.FindInLastGoodCopy(key);
    auto values = copy ? DecodeBucket(*copy) : std::nullopt;
    // At once, so that a flush before this bucket's next save does not make the damage the last good copy too.
    if (values) {
        preferences.SetString(key, *copy);
    } else {
        preferences.DeleteKey(key);
    }
    platform::LogWarning("the save bucket {} is damaged and starts {}; {}", key,
                         values ? "from the last good copy" : "empty",
                         kept ? "its text is kept in " + kept->string() : "its text could not be kept");
    return values.value_or(json::Table());
}

std::optional<json::Table> BucketBase::BuildCompressedData() const {
    // The values become a text of their own inside the envelope, hence two rounds of JSON encoding
    // for each save.
    const auto text = JsonSerializer::JsonEncode(m_data);
    if (!text) return std::nullopt;
    return json::Table{{KEY_VERSION, Application::GetApplicationVersion()},
                       {KEY_COMPRESSED, true},
                       {KEY_DATA, Compression::CompressStringGZip(*text)}};
}

std::optional<json::Table> BucketBase::BuildDecompressedData(const json::Table& data) {
    const json::Value* compressed = data.Find(KEY_COMPRESSED);
    if (!compressed || *compressed == json::Value(false)) return data;
    // A marker that is neither true nor false makes the whole entry unreadable instead of passing
    // as plain values.
    if (!compressed->Is<bool>()) return std::nullopt;
    const auto text = Compression::DecompressStringGZip(data.At(KEY_DATA).TextOrEmpty());
    return text ? DecodeTable(*text) : std::nullopt;
}

} // namespace VXCore
