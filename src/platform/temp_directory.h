#pragma once

#include <filesystem>

namespace platform {

/// A new folder that is removed with everything in it. Throws `SetupError` when none can be made.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace platform
