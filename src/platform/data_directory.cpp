/*
 * Prepares the player's data folder and holds an exclusive lock on it for as long as the object
 * lives. The constructor makes the root, locks it, and only then makes the subfolders, so a second
 * process is turned away before it adds anything inside.
 */
#include "platform/data_directory.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/config.h"

namespace platform {

DataDirectory::DataDirectory(Path root) : m_root(std::move(root)) {
    const auto fail = [&](const std::string& what) {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        if (m_lock >= 0) close(m_lock);
        throw SetupError(fmt::format("data directory {}: {}", m_root.string(), what));
    };
    const auto make = [&](const Path& folder) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) fail(error.message());
        // Making a folder that already exists is no error, so a read-only one shows up only here.
        if (access(folder.c_str(), W_OK | X_OK) != 0) fail(std::strerror(errno));
    };

    make(m_root);
    // The folder itself is locked, so a killed process leaves no stale lock file behind.
    m_lock = open(m_root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_lock < 0) fail(std::strerror(errno));
    // LOCK_NB makes a held lock fail at once instead of waiting for the other process.
    if (flock(m_lock, LOCK_EX | LOCK_NB) != 0) fail("another process is using it");
    make(Files());
    make(Cache());
}

DataDirectory::~DataDirectory() {
    close(m_lock);
}

Path DataDirectory::Default() {
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return Path(data) / "fraywork";
    if (const char* home = std::getenv("HOME"); home && *home) return Path(home) / ".local/share/fraywork";
    throw SetupError("no data directory: set XDG_DATA_HOME or pass --data-dir");
}

} // namespace platform
