#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VXGameSettings {
class GameSettings;
class GameSettingsManager;
} // namespace VXGameSettings

namespace VXCore {

struct GameSettingsAccess {
    /// The current document; null with no manager. The read may start a refresh.
    std::shared_ptr<VXGameSettings::GameSettings> GetGameSettings() const;

    // What the core's own services need of the document, whose type they cannot see.

    struct Reminder {
        int64_t m_delayMillis;
        std::string m_titleKey;
        std::string m_messageKey;
    };
    std::vector<Reminder> GetReminders() const;
    /// In milliseconds; 0 when it is not set.
    int64_t GetImageCacheTimeout() const;

    /// The counts from which a fight needs a connection.
    struct ConnectionRule {
        int m_boots;
        int m_sessions;
        int m_plays;
    };
    /// Nothing while the player may always fight offline.
    std::optional<ConnectionRule> GetConnectionRule() const;

    // A link that is not set is empty.
    std::string GetPrivacyPolicyLink() const;
    std::string GetPublishingLink() const;
    bool GetAudioEnabled() const;

    VXGameSettings::GameSettingsManager* m_gameSettingsManager = nullptr;
};

} // namespace VXCore
