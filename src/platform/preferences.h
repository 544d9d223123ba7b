#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/files.h"

namespace platform {

/// What the last good copy beside a preferences file holds.
enum class KeptCopy {
    /// The file as it was before the latest flush that wrote it: a second name for the replaced file, so it costs no
    /// write.
    PREVIOUS,
    /// The file as it is: written again after each flush, and at a start that finds it behind. For a store that
    /// changes seldom and holds what nothing else can give back, such as a secret that the back end hands out once.
    CURRENT,
};

/// A flat store of integers, floats and texts in one JSON file. Changes stay in memory until `Flush`.
/// A key read as another type than it was set with gives the fallback.
class Preferences {
public:
    /// An unreadable file is moved aside. In place of an unreadable or missing one, the last good copy is used when
    /// there is one that reads; one that does not is moved aside too.
    explicit Preferences(Path file, FileAccess access = FileAccess::SHARED, KeptCopy kept = KeptCopy::PREVIOUS);

    bool HasKey(const std::string& key) const { return m_values.contains(key); }
    std::vector<std::string> KeysStartingWith(std::string_view prefix) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;

    /// The entry as the file writes it, in JSON; nothing when the key is missing.
    std::optional<std::string> FindAsJson(const std::string& key) const;
    /// Nothing when the key is missing or holds another type.
    template <class T>
    std::optional<T> Find(const std::string& key) const {
        return FindIn<T>(m_values, key);
    }

    void SetInt(const std::string& key, int value) { Set(key, value); }
    /// NaN and infinity, which the file cannot hold, are refused and logged.
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Writes the file when anything has changed. False when that failed.
    bool Flush();
    /// Has these keys reach the file only once `other` holds all of its changes, for values that are of no use
    /// without what `other` keeps. Each flush first flushes `other`, and so tries again a write of it that failed;
    /// while `other` still has changes that are not on disk, the file keeps these keys as it last held them (a
    /// missing one stays missing), and a later flush writes them. `other` must outlive this store.
    void WaitFor(Preferences& other, const std::vector<std::string>& keys);

    /// The text under the key in the last good copy.
    std::optional<std::string> FindInLastGoodCopy(const std::string& key) const;
    /// Keeps a text that could not be used in a file beside this one, named for the key and numbered, so that a
    /// later text never replaces an earlier one; a text that is kept already is not kept twice. Its path, or nothing
    /// when it could not be written.
    std::optional<Path> KeepAside(const std::string& key, std::string_view text) const;
    /// The file holds damage that has been mended here. Until the mended values are written, flushes leave the last
    /// good copy as it is, since that may be where they were mended from.
    void MarkFileDamaged() { m_fileDamaged = true; }

private:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value>;

    template <class T>
    static std::optional<T> FindIn(const Values& values, const std::string& key) {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? std::optional(*value) : std::nullopt;
    }
    void Set(const std::string& key, Value value);
    bool Load(const Path& file);
    static std::string Text(const Values& values);
    /// The values, with the keys that wait as the file holds them.
    Values HeldBack() const;
    /// Brings a copy that is to match the file up to it, when it does not.
    void CatchUpCopy(const Values& file);
    /// Nothing when the file is missing or unreadable.
    static std::optional<Values> Read(const Path& file);

    Path m_file;
    FileAccess m_access;
    KeptCopy m_kept;
    Values m_values;
    bool m_changed = false;
    bool m_fileDamaged = false;
    Preferences* m_waitedOn = nullptr;
    /// Each key that waits, and its value as this store last read or wrote it; nothing when the file lacks it.
    std::map<std::string, std::optional<Value>> m_waiting;
};

} // namespace platform
