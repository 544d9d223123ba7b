/*
 * Routes typed reads and writes to the bucket that registered the key. Initialise must run first,
 * since it creates the buckets, fills the key dictionary, loads the stored tables and runs the
 * migrations. After that, setters change only the tables in memory, and Save hands them to the
 * preferences and flushes. Reads of an unknown key give the default, while plain setters and
 * DeleteKey throw.
 */
#include "core/save/save_data_manager.h"

#include <algorithm>

#include "core/json/json_serializer.h"
#include "core/save/service_buckets.h"
#include "core/utils/text_format.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace VXCore {
namespace {

// Key "level" with sub key "3" is stored as "level3", though the bucket is found by "level" alone.
std::string StoredKey(SaveKey key, SaveKey subKey) {
    return std::string(key).append(subKey);
}

/// A whole float is written with no point and comes back as an integer, so any number serves as a float.
template <class T>
std::optional<T> Convert(const json::Value& value) {
    if constexpr (std::is_same_v<T, float>) {
        if (const auto number = value.Number()) return static_cast<float>(*number);
    } else if constexpr (std::is_same_v<T, int>) {
        // The reader takes the lowest int for a 64-bit number.
        if (const auto integer = value.Integer(); integer && std::in_range<int>(*integer))
            return static_cast<int>(*integer);
    } else {
        if (const T* exact = value.As<T>()) return *exact;
    }
    return std::nullopt;
}

} // namespace

SaveDataManager::SaveDataManager() = default;
SaveDataManager::~SaveDataManager() = default;

// The order matters. Transfers look up the new holder in the dictionary, so all keys are
// registered first. All buckets load before the first transfer, because a later load would
// overwrite a value handed over. Old keys go last, when migrations no longer need them.
void SaveDataManager::Initialise(IDelegate* del) {
    m_delegate = del;
    CreateBuckets();
    for (const auto& bucket : m_buckets) bucket->AddKeys(m_keyBucketDict);
    for (const auto& bucket : m_buckets) bucket->LoadFromDisk();
    TransferAnyDataBetweenBuckets();
    for (const auto& bucket : m_buckets) bucket->RemoveAnyOldKeys();
}

void SaveDataManager::CreateBuckets() {
    BucketList buckets;
    AppendBuckets<BucketDevice, BucketUseStats, BucketAds, BucketGDPR, BucketProducts, BucketSpecialOffer,
                  BucketSubscription, BucketCrossPromotion, BucketAudio, BucketRating, BucketHaptic, BucketClientAB>(
        buckets);
    // The delegate's buckets come after the built-in ones, so on an equal bucket key they meet one
    // that is already there.
    if (m_delegate) m_delegate->CreateProjectBuckets(buckets);
    for (auto& bucket : buckets) AddBucket(std::move(bucket));
}

void SaveDataManager::AddBucket(std::unique_ptr<BucketBase> bucket, bool allowReplaceBucket) {
    // A string_view makes the search compare the names by their characters and not by pointer.
    const std::string_view key = bucket->GetBucketKey();
    const auto holder = std::ranges::find(m_buckets, key, &BucketBase::GetBucketKey);
    if (holder != m_buckets.end()) {
        if (!allowReplaceBucket) return;
        // This destroys the old bucket, so no dictionary entry may still point to it.
        // CreateBuckets runs before any key is registered.
        m_buckets.erase(holder);
    }
    m_buckets.push_back(std::move(bucket));
}

void SaveDataManager::TransferAnyDataBetweenBuckets() {
    for (const auto& bucket : m_buckets) bucket->TransferAnyKeysToAnotherBucket(m_keyBucketDict);
}

BucketBase* SaveDataManager::GetBucketForKey(SaveKey paramKey) const {
    const auto found = m_keyBucketDict.find(paramKey);
    return found == m_keyBucketDict.end() ? nullptr : found->second;
}

BucketBase& SaveDataManager::RegisteredBucket(SaveKey key) const {
    // Writing needs a registered key; a misspelt one throws here instead of losing the value
    // silently.
    if (BucketBase* bucket = GetBucketForKey(key)) return *bucket;
    throw std::logic_error(fmt::format("no save bucket has the key {}", key));
}

template <class T>
std::optional<T> SaveDataManager::Read(SaveKey key, SaveKey subKey) const {
    const BucketBase* bucket = GetBucketForKey(key);
    if (!bucket) return std::nullopt;
    // A stored value of the wrong type gives nothing, and the preferences are not asked.
    if (const json::Value* stored = bucket->GetValue(StoredKey(key, subKey))) return Convert<T>(*stored);
    // With no value in the bucket, a preference of its own under the bare key is used, without the
    // sub key.
    return platform::Prefs().Find<T>(std::string(key));
}

int SaveDataManager::GetInt(SaveKey key, SaveKey subKey, int defaultValue) const {
    return Read<int>(key, subKey).value_or(defaultValue);
}

bool SaveDataManager::GetBool(SaveKey key, SaveKey subKey, bool defaultValue) const {
    // Bools are kept as 0 and 1, and only 1 reads as true: a stored 2 gives false even when the
    // default is true.
    return GetInt(key, subKey, defaultValue ? 1 : 0) == 1;
}

float SaveDataManager::GetFloat(SaveKey key, SaveKey subKey, float defaultValue) const {
    return Read<float>(key, subKey).value_or(defaultValue);
}

std::string SaveDataManager::GetString(SaveKey key, SaveKey subKey, const std::string& defaultValue) const {
    return FindString(key, subKey).value_or(defaultValue);
}

std::optional<std::string> SaveDataManager::FindString(SaveKey key, SaveKey subKey) const {
    return Read<std::string>(key, subKey);
}

int64_t SaveDataManager::GetLong(SaveKey key, SaveKey subKey, int64_t defaultValue) const {
    const BucketBase* bucket = GetBucketForKey(key);
    const json::Value* stored = bucket ? bucket->GetValue(StoredKey(key, subKey)) : nullptr;
    // Longs are kept as text, so a value of another type counts as missing. Text that does not
    // parse gives 0, not the default.
    if (!stored || !stored->Is<std::string>()) return defaultValue;
    return ParseInteger<int64_t>(stored->TextOrEmpty()).value_or(0);
}

void SaveDataManager::SetInt(SaveKey key, SaveKey subKey, int value) {
    RegisteredBucket(key).SetValue(StoredKey(key, subKey), value);
}

void SaveDataManager::SetBool(SaveKey key, SaveKey subKey, bool value) {
    SetInt(key, subKey, value ? 1 : 0);
}

void SaveDataManager::SetFloat(SaveKey key, SaveKey subKey, float value) {
    RegisteredBucket(key).SetValue(StoredKey(key, subKey), value);
}

void SaveDataManager::SetString(SaveKey key, SaveKey subKey, const std::string& value) {
    RegisteredBucket(key).SetValue(StoredKey(key, subKey), value);
}

void SaveDataManager::SetLong(SaveKey key, SaveKey subKey, int64_t value) {
    // Text keeps all the digits of a 64-bit number, while the JSON writer rounds numbers to 15
    // significant digits.
    SetString(key, subKey, std::to_string(value));
}

template <class T>
std::vector<T> SaveDataManager::ReadColumn(SaveKey key, SaveKey subKey, const char* member) const {
    const json::Value holder = JsonSerializer::JsonDecode(GetString(key, subKey, ""));
    std::vector<T> column;
    for (const json::Value& element : holder.At(member).ListOrEmpty()) {
        auto converted = Convert<T>(element);
        // One element that does not convert empties the whole column, so the remaining elements
        // never shift to other indices.
        if (!converted) return {};
        column.push_back(std::move(*converted));
    }
    return column;
}

// The template is defined in this file, so the types that other files may use are instantiated
// here. A further type needs its own line.
template std::vector<int> SaveDataManager::ReadColumn(SaveKey, SaveKey, const char*) const;
template std::vector<float> SaveDataManager::ReadColumn(SaveKey, SaveKey, const char*) const;
template std::vector<std::string> SaveDataManager::ReadColumn(SaveKey, SaveKey, const char*) const;

// Stores several lists as one text: columns "x" with 1, 2 and "y" with 3, 4 become {"x":[1, 2],
// "y":[3, 4]}. ReadColumn takes them out again one member at a time.
void SaveDataManager::WriteColumns(SaveKey key, SaveKey subKey, const std::vector<Column>& columns) {
    json::Table holder;
    for (const Column& column : columns) {
        json::List list;
        for (const auto& element : column.m_elements) {
            std::visit([&](const auto& value) { list.emplace_back(value); }, element);
        }
        holder.Set(column.m_member, std::move(list));
    }
    const auto text = JsonSerializer::JsonEncode(holder);
    // The check for the bucket keeps SetString from throwing, so an unknown key is only logged
    // here and the former value stays.
    if (!text || !GetBucketForKey(key)) return platform::LogWarning("cannot store a collection under {}", key);
    SetString(key, subKey, *text);
}

void SaveDataManager::DeleteKey(SaveKey key, SaveKey subKey) {
    RegisteredBucket(key).DeleteKey(StoredKey(key, subKey));
}

void SaveDataManager::DeleteAll() {
    // The buckets and their registered keys remain, so new values can be set straight away.
    for (const auto& bucket : m_buckets) bucket->DeleteAll();
}

void SaveDataManager::Save() {
    for (const auto& bucket : m_buckets) bucket->SaveToDisk();
    // Comes after the loop, so that one flush covers the text of every changed bucket.
    platform::Prefs().Flush();
}

void SaveDataManager::HandlePause(bool pause) {
    // Resuming changes nothing, so only the start of a pause saves.
    if (pause) Save();
}

} // namespace VXCore
