#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace platform {

/// The app's read-only files: those in the project's resources/ and those that the build generates.
/// A resource's path has no extension: "Configs/Localisation/Localisation_en".
class Resources {
public:
    Resources();

    std::optional<Path> Find(std::string_view path) const;
    std::optional<std::string> Read(std::string_view path) const;
    /// The names of a folder's resources, sorted.
    std::vector<std::string> List(std::string_view folder) const;

    /// Makes the files below `root` take the place of the built-in ones.
    void Override(Path root) { m_roots.insert(m_roots.begin(), std::move(root)); }

private:
    std::vector<Path> m_roots;
};

} // namespace platform
