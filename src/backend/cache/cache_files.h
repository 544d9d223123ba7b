#pragma once

#include "core/utils/compression.h"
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

/// Frames a payload that comes in pieces, so that it is never held whole: its length as a little-endian 32-bit
/// number, then its gzip stream.
class Framer {
public:
    void Add(std::string_view piece);
    /// Whether the payload so far is short enough to be read back.
    bool Fits() const;
    std::string Finish();

private:
    // The file is written at every pause, so speed counts for more than size.
    VXCore::Compression::GZipStream m_stream{VXCore::Compression::FASTEST};
    size_t m_length = 0;
};

std::string Frame(std::string_view payload);
/// Nothing unless the stream is whole and holds as much as the length claims.
std::optional<std::string> Unframe(std::string_view bytes);

/// Nothing for a file that is missing or broken.
std::optional<std::string> ReadPayload(std::string_view name);
/// Writes the framed bytes as the current file, and makes the one before the backup, but only once the new one is
/// complete. Logs a failure. Safe on any thread.
bool ProcessFileCacheWrite(const platform::Path& dataPath, std::string_view framed);
/// Logs the failure of a write; gives false.
bool Failed(std::string_view reason);

/// Deletes the binary files other than `spared`.
void DeleteBinaryFiles(std::string_view spared = {});

} // namespace VXServer::cache_files
