/*
 * Looks up resource files by folder and name without extension, across two roots. `Read` relies on
 * `Find`, which stops at the first root with a match, so a generated file hides a namesake in the
 * other root. `List` merges both roots instead.
 */
#include "platform/resources.h"

#include <set>

namespace platform {
namespace {

template <class Visit>
void EachFile(const Path& folder, Visit visit) {
    // With an error code, a missing folder counts as empty instead of throwing.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) visit(entry.path());
    }
}

} // namespace

Resources::Resources() : m_roots{GENERATED_DIR, RESOURCE_DIR} {}

std::optional<Path> Resources::Find(std::string_view path) const {
    const Path wanted(path);
    std::optional<Path> found;
    for (const Path& root : m_roots) {
        EachFile(root / wanted.parent_path(), [&](const Path& file) {
            // For "ui/button", a file "ui/button.png" matches; subfolders are not searched.
            if (file.stem() == wanted.filename()) found = file;
        });
        if (found) break;
    }
    return found;
}

std::optional<std::string> Resources::Read(std::string_view path) const {
    const auto file = Find(path);
    return file ? ReadFile(*file) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder) const {
    // The set drops names found in both roots and sorts the rest.
    std::set<std::string> names;
    for (const Path& root : m_roots) EachFile(root / folder, [&](const Path& file) { names.insert(file.stem()); });
    return {names.begin(), names.end()};
}

} // namespace platform
