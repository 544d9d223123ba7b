#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/files.h"

namespace platform {

/// A bad option, config file or data directory. Its text is one line that names the culprit.
struct SetupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What the --config file can set.
struct Config {
    /// With no host, back-end requests fail at once.
    std::string m_liveHost;
    std::string m_testHost;
    int m_port = 743;
    /// The file gives it relative to its own folder.
    std::string m_caFile;

    // Device facts that are not set come from the machine.
    std::optional<std::string> m_deviceId;
    std::optional<std::string> m_language;
    std::optional<std::string> m_region;
    std::optional<int> m_memoryMb;
    bool m_online = true;

    std::string m_imageBaseUrl;

    std::string m_mediationKey;
    std::string m_attributionKey;
};

/// Throws SetupError for an unreadable file, an unknown key or a value of the wrong type.
Config LoadConfig(const Path& file);

} // namespace platform
