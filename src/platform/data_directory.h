#pragma once

#include "platform/files.h"

namespace platform {

/// The folder that holds everything one player's game stores, locked against a second process.
class DataDirectory {
public:
    /// Makes the folder when it is missing. Throws SetupError when it cannot be written or is in use.
    explicit DataDirectory(Path root);
    ~DataDirectory();
    DataDirectory(const DataDirectory&) = delete;
    DataDirectory& operator=(const DataDirectory&) = delete;

    const Path& Root() const { return m_root; }
    /// The persistent data directory.
    Path Files() const { return m_root / "files"; }
    /// The temporary-cache directory.
    Path Cache() const { return m_root / "cache"; }

    /// $XDG_DATA_HOME/fraywork.
    static Path Default();

private:
    Path m_root;
    int m_lock = -1;
};

} // namespace platform
