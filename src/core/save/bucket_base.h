#pragma once

#include <initializer_list>

#include "core/json/value.h"
#include "core/save/save_data_manager.h"

namespace VXCore {

/// A table of saved values, stored as one preference. A subclass names the preference and the value keys.
class BucketBase {
public:
    // The members of the stored envelope.
    static constexpr auto KEY_VERSION = "version";
    static constexpr auto KEY_COMPRESSED = "compressed";
    static constexpr auto KEY_DATA = "data";

    virtual ~BucketBase() = default;

    virtual const char* GetBucketKey() const = 0;
    virtual void AddKeys(KeyBucketDict& /*keyBucketDict*/) {}

    // For migrations, in the order that they run after loading.
    virtual void ProcessDataFromDisk() {}
    /// `keys` tells which bucket now holds a key.
    virtual void TransferAnyKeysToAnotherBucket(const KeyBucketDict& /*keys*/) {}
    virtual void RemoveAnyOldKeys() {}

    /// Null when nothing is stored under that key.
    const json::Value* GetValue(std::string_view key) const { return m_data.Find(key); }
    void SetValue(std::string_view key, json::Value value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes a changed table to the preferences. One that will not encode leaves the stored entry as it was, and
    /// is tried again at the next save.
    void SaveToDisk();
    /// An empty text loads as an empty table. A damaged entry, such as one that is no text, is kept aside and logged,
    /// and loads as the last good copy's, or as empty.
    void LoadFromDisk();

    std::optional<json::Table> BuildCompressedData() const;
    /// The values in an envelope. A table that is not marked as compressed holds the values itself.
    static std::optional<json::Table> BuildDecompressedData(const json::Table& data);

protected:
    /// Throws for a key that is already registered.
    void Register(KeyBucketDict& keyBucketDict, std::initializer_list<const char*> keys);
    /// Hands a value stored under a key that another bucket now registers to that bucket, unless it holds one already.
    void TransferKey(const KeyBucketDict& keys, std::string_view key);

private:
    /// The values to start from when the stored text of this bucket cannot be read. The preferences take the text of
    /// the same values, once the damaged one is kept.
    json::Table Salvage(const std::string& damaged);

    json::Table m_data;
    bool m_needsSaveToDisk = false;
};

template <class... Buckets>
void AppendBuckets(BucketList& list) {
    (list.push_back(std::make_unique<Buckets>()), ...);
}

} // namespace VXCore
