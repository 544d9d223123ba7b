#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using Path = std::filesystem::path;

/// The file's bytes; nothing when it is missing or unreadable.
std::optional<std::string> ReadFile(const Path& path);

enum class FileAccess { SHARED, OWNER_ONLY };

/// Writes, syncs and renames, so that a kill at any moment leaves the old file or the new one. Logs a failure with
/// the file that failed and why.
bool ReplaceFile(const Path& path, std::string_view bytes, FileAccess access = FileAccess::SHARED);

// These report failure by their result and never throw.
bool FileExists(const Path& path);
bool RemoveFile(const Path& path);
bool MoveFile(const Path& from, const Path& to);
/// Gives the file a second name.
bool LinkFile(const Path& from, const Path& to);
/// Milliseconds since the Unix epoch, by the machine's clock.
std::optional<int64_t> LastWriteMillis(const Path& path);
bool SetLastWriteMillis(const Path& path, int64_t millis);

/// Called with the path after each change that the functions above make to a directory: a file created, linked,
/// renamed or removed. Tests set it to end the process between two such changes; by default it is empty.
void OnFileChanged(std::function<void(const Path&)> listener);
/// Makes each of those changes to a path that `fails` picks fail as a disk fault does, with EIO. Tests set it; by
/// default it is empty and nothing fails.
void FailFileChanges(std::function<bool(const Path&)> fails);

} // namespace platform
