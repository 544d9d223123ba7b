#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct z_stream_s;

namespace VXCore::Compression {

/// zlib's levels: 1 packs fastest, 9 smallest, and -1 is its default, 6.
constexpr int FASTEST = 1;
constexpr int DEFAULT_LEVEL = -1;

std::string GZip(std::string_view bytes, int level = DEFAULT_LEVEL);

/// Packs bytes that come in pieces into one gzip stream, so that they need never be held together.
class GZipStream {
public:
    explicit GZipStream(int level = DEFAULT_LEVEL);
    GZipStream(const GZipStream&) = delete;
    GZipStream& operator=(const GZipStream&) = delete;
    ~GZipStream();

    void Add(std::string_view bytes);
    /// The whole stream. Nothing may be added after it. Throws `std::bad_alloc` when zlib could not pack it, which
    /// happens only for want of memory, at its start or later.
    std::string Finish();

private:
    /// zlib's status.
    int Deflate(int flush);

    std::unique_ptr<z_stream_s> m_stream;
    std::string m_packed;
};
/// Nothing for a stream that is damaged, cut off or longer than `maxBytes` once unpacked. `expectedBytes` is room
/// set aside for what it unpacks to.
std::optional<std::string> GUnzip(std::string_view stream, size_t maxBytes = size_t{64} << 20,
                                  size_t expectedBytes = 0);

/// The Base64 of the text's gzip stream.
std::string CompressStringGZip(std::string_view inputString);
/// The reverse, less a leading byte-order mark.
std::optional<std::string> DecompressStringGZip(std::string_view compressedString);

} // namespace VXCore::Compression
