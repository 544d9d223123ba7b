/*
 * Gives a manager a list and a saved index into it, with rules for an index that runs past the
 * end. GetCurrent reads the saved index and passes it through Get, which loops or clamps it, so
 * the stored number itself may grow beyond the list. Init must run before the index is used,
 * because it asks the subclass where to save.
 */
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "core/behaviour/scene_singleton.h"
#include "core/facade/vexlin.h"
#include "core/utils/list_extensions.h"

namespace VXGameplay {

/// A manager C that holds a list of T, and can save a place in it.
template <class C, class T>
class Accessor : public VXCore::SceneSingleton<C> {
public:
    static constexpr int WHOLE_LIST = -1;

    std::vector<T>& GetList() { return m_list; }
    void SetList(std::vector<T> list) { m_list = std::move(list); }
    void SetList(std::span<const T> array) { m_list.assign(array.begin(), array.end()); }
    void Add(const T& item) { m_list.push_back(item); }
    void Add(std::vector<T> items) { m_list.insert(m_list.end(), items.begin(), items.end()); }
    /// Its first occurrence.
    void Remove(const T& item) {
        if (const auto found = std::ranges::find(m_list, item); found != m_list.end()) m_list.erase(found);
    }
    // Taken by value, so passing GetList() itself works: the loop walks a copy while the list
    // shrinks. Each item removes one occurrence.
    void Remove(std::vector<T> items) {
        for (const T& item : items) Remove(item);
    }

    /// An index that neither looping nor clamping brings into the list throws.
    T Get(int index) const {
        const int count = static_cast<int>(m_list.size());
        if (m_loop && count > 0) {
            const int repeated = m_loopLastX > 0 ? m_loopLastX : count;
            // With 5 items of which the last 2 repeat, index 5 gives 3, 6 gives 4 and 7 gives 3
            // again.
            if (index >= count) index = count - repeated + (index - count) % repeated;
            // Catches negative indices, and a repeat count longer than the list: 3 items repeating
            // 5 turn index 3 into -2, then 0.
            index = std::max(index, 0);
        } else if (m_clamp) {
            // Reached when looping is off or the list is empty. Only the upper end is clamped, so
            // a negative index still throws.
            index = std::min(index, count - 1);
        }
        return m_list.at(index);
    }
    T GetRandom() const { return VXCore::ListExtensions::GetRandom(m_list); }
    T GetCurrent() const { return Get(GetIndex(0)); }

    int GetIndex(int defaultValue) const {
        if (m_useBuckets) return Vexlin::GetInt(m_saveKey, defaultValue, m_saveSubKey);
        // Preferences have a single key, so the sub key is appended; reading and writing must join
        // them the same way.
        return platform::Get().m_preferences.GetInt(m_saveKey + m_saveSubKey, defaultValue);
    }
    void SetIndex(int value) {
        if (m_useBuckets) return Vexlin::SetInt(m_saveKey, value, m_saveSubKey);
        platform::Get().m_preferences.SetInt(m_saveKey + m_saveSubKey, value);
    }
    // The sum is made in 64 bits because adding to a large saved index could overflow an int.
    void IncrementIndex(int increment) { SetIndex(static_cast<int>(int64_t{GetIndex(0)} + increment)); }

    std::vector<T> m_list;
    bool m_clamp = false;
    bool m_loop = true;
    /// How many items at the end repeat.
    int m_loopLastX = WHOLE_LIST;

protected:
    // A subclass that overrides Init has to call this one, or its save location is never picked
    // up.
    void Init() override {
        m_saveKey = SetIndexSaveKey();
        m_saveSubKey = SetIndexSaveSubKey();
        m_useBuckets = UseBuckets();
    }

private:
    // Where a subclass wants its index saved.
    virtual std::string SetIndexSaveKey() const { return {}; }
    virtual std::string SetIndexSaveSubKey() const { return {}; }
    virtual bool UseBuckets() const { return false; }

    std::string m_saveKey;
    std::string m_saveSubKey;
    bool m_useBuckets = false;
};

} // namespace VXGameplay
