#pragma once

#include <optional>
#include <string>

#include "core/save/save_data_manager.h"
#include "engine/scene/event.h"

namespace engine {
class Object;
}

namespace VXCore {

class CoreUI;
class DeviceSettingsManager;
class LocalPushNotification;
class NetworkSettingsManager;
class UseStatsManager;

struct CoreAccess {
    // Saved values: see `SaveDataManager`, which takes the sub-key second. With no store a read gives its default
    // and a write is dropped.

    int GetInt(SaveKey bucketKey, int defaultValue, SaveKey subKey = {}) const;
    int64_t GetLong(SaveKey bucketKey, int64_t defaultValue, SaveKey subKey = {}) const;
    bool GetBool(SaveKey bucketKey, bool defaultValue, SaveKey subKey = {}) const;
    float GetFloat(SaveKey bucketKey, float defaultValue, SaveKey subKey = {}) const;
    std::string GetString(SaveKey bucketKey, const std::string& defaultValue, SaveKey subKey = {}) const;
    /// Tells an absent text from an empty one.
    std::optional<std::string> FindString(SaveKey bucketKey, SaveKey subKey = {}) const;

    void SetInt(SaveKey bucketKey, int value, SaveKey subKey = {}) const;
    void SetLong(SaveKey bucketKey, int64_t value, SaveKey subKey = {}) const;
    void SetBool(SaveKey bucketKey, bool value, SaveKey subKey = {}) const;
    void SetFloat(SaveKey bucketKey, float value, SaveKey subKey = {}) const;
    void SetString(SaveKey bucketKey, const std::string& value, SaveKey subKey = {}) const;

    template <class T>
    std::vector<T> GetList(SaveKey bucketKey, SaveKey subKey = {}) const {
        return m_saveDataManager ? m_saveDataManager->GetList<T>(bucketKey, subKey) : std::vector<T>();
    }
    template <class T>
    void SetList(SaveKey bucketKey, const std::vector<T>& list, SaveKey subKey = {}) const {
        if (m_saveDataManager) m_saveDataManager->SetList(bucketKey, subKey, list);
    }
    template <class K, class V>
    std::map<K, V> GetDictionary(SaveKey bucketKey, SaveKey subKey = {}) const {
        return m_saveDataManager ? m_saveDataManager->GetDictionary<K, V>(bucketKey, subKey) : std::map<K, V>();
    }
    template <class K, class V>
    void SetDictionary(SaveKey bucketKey, const std::map<K, V>& dictionary, SaveKey subKey = {}) const {
        if (m_saveDataManager) m_saveDataManager->SetDictionary(bucketKey, subKey, dictionary);
    }

    void DeleteKey(SaveKey bucketKey, SaveKey subKey = {}) const;
    void SaveBucketData() const;

    UseStatsManager* GetUseStats() const { return m_useStatsManager; }

    // The device

    std::optional<std::string> DeviceGetLanguageCode() const;
    std::optional<std::string> DeviceGetRegion() const;
    void CreateLocalPushNotification(int64_t inMilisecons, const std::string& title, const std::string& messageBody,
                                     const std::string& cancelKey) const;

    // Pop-ups and the connection

    void ShowPopUpInfo(engine::Action closedCallback = {},
                       const std::optional<std::string>& overrideBodyText = {}) const;
    /// The object under which pop-ups are made; null with no core UI.
    engine::Object* GetCanvas() const;
    /// False when the connection gate has shown its pop-up and a fight may not start.
    bool CheckForConnectionToPlay(engine::Action closedCallback = {}) const;
    bool IsAirplaneMode() const;

    SaveDataManager* m_saveDataManager = nullptr;
    UseStatsManager* m_useStatsManager = nullptr;
    engine::Ref<DeviceSettingsManager> m_deviceSettingsManager;
    LocalPushNotification* m_localPushNotification = nullptr;
    CoreUI* m_coreUI = nullptr;
    NetworkSettingsManager* m_networkSettingsManager = nullptr;
};

} // namespace VXCore
