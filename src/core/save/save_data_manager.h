#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace VXCore {

class BucketBase;

/// A value key that a bucket has registered, or a sub-key. The two are joined with no separator.
using SaveKey = std::string_view;
using BucketList = std::vector<std::unique_ptr<BucketBase>>;
using KeyBucketDict = std::map<std::string, BucketBase*, std::less<>>;

/// Everything that is remembered between runs, as typed values in buckets. Values stay in memory until a save.
/// Reading a key that no bucket has registered gives the default; writing one throws.
class SaveDataManager {
public:
    class IDelegate {
    public:
        virtual void CreateProjectBuckets(BucketList& bucketsToAdd) = 0;

    protected:
        ~IDelegate() = default;
    };

    SaveDataManager();
    virtual ~SaveDataManager();

    /// Builds and loads the services' buckets and those of `del`, which may be null.
    void Initialise(IDelegate* del);

    // Where the bucket has no value, all but `GetLong` look for a plain preference named `key`, as old builds wrote.
    int GetInt(SaveKey key, SaveKey subKey, int defaultValue) const;
    bool GetBool(SaveKey key, SaveKey subKey, bool defaultValue) const;
    float GetFloat(SaveKey key, SaveKey subKey, float defaultValue) const;
    std::string GetString(SaveKey key, SaveKey subKey, const std::string& defaultValue) const;
    std::optional<std::string> FindString(SaveKey key, SaveKey subKey) const;
    /// Longs are stored as text; one that is not a number reads as 0.
    int64_t GetLong(SaveKey key, SaveKey subKey, int64_t defaultValue) const;

    void SetInt(SaveKey key, SaveKey subKey, int value);
    void SetBool(SaveKey key, SaveKey subKey, bool value);
    void SetFloat(SaveKey key, SaveKey subKey, float value);
    void SetString(SaveKey key, SaveKey subKey, const std::string& value);
    void SetLong(SaveKey key, SaveKey subKey, int64_t value);

    // Collections of int, float or std::string. A write that fails is logged and stores nothing.

    template <class T>
    std::vector<T> GetList(SaveKey key, SaveKey subKey) const {
        return ReadColumn<T>(key, subKey, LIST_MEMBER);
    }

    template <class T>
    void SetList(SaveKey key, SaveKey subKey, const std::vector<T>& list) {
        WriteColumns(key, subKey, {{LIST_MEMBER, {list.begin(), list.end()}}});
    }

    template <class K, class V>
    std::map<K, V> GetDictionary(SaveKey key, SaveKey subKey) const {
        const auto keys = ReadColumn<K>(key, subKey, KEYS_MEMBER);
        const auto values = ReadColumn<V>(key, subKey, VALUES_MEMBER);
        std::map<K, V> dictionary;
        for (size_t i = 0; i < keys.size() && i < values.size(); ++i) {
            if (!dictionary.emplace(keys[i], values[i]).second) break;
        }
        return dictionary;
    }

    template <class K, class V>
    void SetDictionary(SaveKey key, SaveKey subKey, const std::map<K, V>& dictionary) {
        Column keys{KEYS_MEMBER}, values{VALUES_MEMBER};
        for (const auto& [entryKey, entryValue] : dictionary) {
            keys.m_elements.emplace_back(entryKey);
            values.m_elements.emplace_back(entryValue);
        }
        WriteColumns(key, subKey, {keys, values});
    }

    void DeleteKey(SaveKey key, SaveKey subKey);
    void DeleteAll();

    /// Writes every changed bucket and flushes the preferences.
    void Save();
    void HandlePause(bool pause);
    void HandleQuit() { Save(); }

    BucketBase* GetBucketForKey(SaveKey paramKey) const;

protected:
    virtual void CreateBuckets();
    virtual void TransferAnyDataBetweenBuckets();
    /// The first bucket to claim a bucket key keeps it, unless a later one may replace it.
    void AddBucket(std::unique_ptr<BucketBase> bucket, bool allowReplaceBucket = false);

private:
    /// A collection is stored as the text of a JSON object whose members are such arrays.
    struct Column {
        const char* m_member;
        std::vector<std::variant<int, float, std::string>> m_elements;
    };
    static constexpr auto LIST_MEMBER = "savedList";
    static constexpr auto KEYS_MEMBER = "key";
    static constexpr auto VALUES_MEMBER = "value";

    /// Empty when the member is missing or has an element that is not a T.
    template <class T>
    std::vector<T> ReadColumn(SaveKey key, SaveKey subKey, const char* member) const;
    void WriteColumns(SaveKey key, SaveKey subKey, const std::vector<Column>& columns);
    template <class T>
    std::optional<T> Read(SaveKey key, SaveKey subKey) const;
    BucketBase& RegisteredBucket(SaveKey key) const;

    IDelegate* m_delegate = nullptr;
    KeyBucketDict m_keyBucketDict;
    BucketList m_buckets;
};

} // namespace VXCore
