/*
 * Reads and writes the cache's files as framed, compressed bytes. A write goes to a side file and
 * is then rotated in, so a readable copy remains if the app dies midway. Writing and deleting
 * share one lock. A read gives nothing unless the file passes its size and length checks.
 */
#include "backend/cache/cache_files.h"

#include <mutex>

#include "core/utils/compression.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace VXServer::cache_files {
namespace {

constexpr size_t LENGTH_BYTES = 4;
constexpr size_t MAX_PAYLOAD_BYTES = size_t{64} << 20;

std::mutex s_cacheWriteLock;

// The older JSON file is not in this list, so DeleteBinaryFiles leaves it alone.
std::array<std::string, 4> BinaryNames() {
    return {RotatingName(1), RotatingName(2), std::string(OLD_FRAMED), std::string(OLD_BARE)};
}

} // namespace

bool Failed(std::string_view reason) {
    platform::LogWarning("Failed to serialize. Reason: {}", reason);
    return false;
}

platform::Path PathOf(std::string_view name) {
    return platform::Get().m_directory.Files() / name;
}

std::string RotatingName(int64_t number) {
    return std::string(ROTATING) + std::to_string(number);
}

void Framer::Add(std::string_view piece) {
    m_stream.Add(piece);
    m_length += piece.size();
}

bool Framer::Fits() const {
    return m_length <= MAX_PAYLOAD_BYTES;
}

std::string Framer::Finish() {
    std::string bytes;
    // The lowest byte comes first: a length of 300 is 0x12C and gives 2C 01 00 00. Four bytes are
    // enough, as the limit is 64 MiB.
    for (size_t i = 0; i < LENGTH_BYTES; ++i) bytes += static_cast<char>(m_length >> (8 * i));
    return bytes + m_stream.Finish();
}

std::string Frame(std::string_view payload) {
    Framer framer;
    framer.Add(payload);
    return framer.Finish();
}

std::optional<std::string> Unframe(std::string_view bytes) {
    if (bytes.size() < LENGTH_BYTES) return std::nullopt;
    size_t length = 0;
    // The cast to an unsigned byte matters: a negative char would otherwise spread its sign bits
    // over the whole length.
    for (size_t i = 0; i < LENGTH_BYTES; ++i) length |= size_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
    if (length > MAX_PAYLOAD_BYTES) return std::nullopt;
    auto payload = VXCore::Compression::GUnzip(bytes.substr(LENGTH_BYTES), MAX_PAYLOAD_BYTES, length);
    // A payload shorter than the claim is refused as incomplete, while a longer one is cut to the
    // claimed length.
    if (!payload || payload->size() < length) return std::nullopt;
    payload->resize(length);
    return payload;
}

std::optional<std::string> ReadPayload(std::string_view name) {
    std::error_code unreadable;
    // On an error the size comes back as the largest possible value, so a missing file is also
    // turned away here.
    if (std::filesystem::file_size(PathOf(name), unreadable) > MAX_PAYLOAD_BYTES) return std::nullopt;
    const auto bytes = platform::ReadFile(PathOf(name));
    return bytes && name != OLD_BARE ? Unframe(*bytes) : bytes;
}

bool ProcessFileCacheWrite(const platform::Path& dataPath, std::string_view framed) {
    const platform::Path current = dataPath / RotatingName(1);
    const platform::Path incoming = platform::Path(current) += ".new";

    const std::lock_guard lock(s_cacheWriteLock);
    if (!platform::ReplaceFile(incoming, framed)) return Failed("the file cannot be written");
    // The result is ignored, because on the first write there is no current file to keep. If the
    // app stops between the two moves, the previous cache is still there under number 2.
    platform::MoveFile(current, dataPath / RotatingName(2));
    return platform::MoveFile(incoming, current) || Failed("the file cannot be replaced");
}

void DeleteBinaryFiles(std::string_view spared) {
    // Taking the lock keeps a delete from falling between the moves of a write on another thread.
    const std::lock_guard lock(s_cacheWriteLock);
    for (const std::string& name : BinaryNames()) {
        if (name != spared) platform::RemoveFile(PathOf(name));
    }
}

} // namespace VXServer::cache_files
