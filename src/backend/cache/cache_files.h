#pragma once

#include "platform/files.h"

/// The cache's files in the persistent data directory, as bytes.
namespace VXServer::cache_files {

/// With 1 after it the current file, with 2 the one before.
constexpr std::string_view ROTATING = "pelta_cache.dat.gz";
// Older forms, which are read and never written. Despite its name the first is framed like the current file.
constexpr std::string_view OLD_FRAMED = "pelta_cache.dat.bz";
constexpr std::string_view OLD_BARE = "pelta_cache.dat";
constexpr std::string_view OLD_JSON = "pelta_cache.txt";

platform::Path PathOf(std::string_view name);
std::string RotatingName(int64_t number);

/// The payload's length as a little-endian 32-bit number, then the payload as a gzip stream.
std::string Frame(std::string_view payload);
/// Nothing unless the stream is whole and holds as much as the length claims.
std::optional<std::string> Unframe(std::string_view bytes);

/// Nothing for a file that is missing or broken.
std::optional<std::string> ReadPayload(std::string_view name);
/// Makes the current file the backup, but only once the new one is complete. Logs a failure. Safe on any thread.
bool ProcessFileCacheWrite(const platform::Path& dataPath, std::string_view payload);

/// Deletes the binary files other than `spared`.
void DeleteBinaryFiles(std::string_view spared = {});

} // namespace VXServer::cache_files
