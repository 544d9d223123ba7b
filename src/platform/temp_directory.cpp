/*
 * Construction creates the folder: `mkdtemp` replaces the name's X's in place, so `name` then
 * holds the real path; removal ignores errors, as destructors must not throw.
 */
#include "platform/temp_directory.h"

#include <cstdlib>

#include "platform/config.h"

namespace platform {

TempDirectory::TempDirectory() {
    std::error_code ignored;
    std::string name = std::filesystem::temp_directory_path(ignored) / "fraywork-XXXXXX";
    if (!mkdtemp(name.data())) throw SetupError("cannot make " + name);
    m_path = name;
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace platform
