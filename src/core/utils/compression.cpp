/*
 * Packs and unpacks gzip data, with Base64 around it for the string functions. GZip is a
 * GZipStream fed once, so all packing runs through Deflate, which collects the output in m_packed
 * until Finish hands it over. Unpacking runs through Pump, which refuses damaged, unfinished or
 * oversized streams by returning nothing.
 */
#include "core/utils/compression.h"

#include <algorithm>
#include <array>

#define ZLIB_CONST
#include <zlib.h>

#include "core/utils/crypto.h"

namespace VXCore::Compression {
namespace {

/// Adding 16 asks zlib for the gzip framing.
constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;
constexpr int MEMORY_LEVEL = 8;
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

/// Feeds all of `input` through `step`; nothing unless the stream ends properly.
std::optional<std::string> Pump(z_stream& stream, int (*step)(z_streamp, int), int flush, std::string_view input,
                                size_t maxBytes, size_t expectedBytes = 0) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    // The cap keeps a large expectedBytes from reserving more than maxBytes.
    output.reserve(std::min(expectedBytes, maxBytes));
    std::array<char, 16384> buffer;
    int status = Z_OK;
    // A cut-off stream ends the loop too: with its input used up, inflate can make no progress and
    // returns Z_BUF_ERROR instead of Z_OK. Bytes after the stream's end are not read.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = buffer.size();
        status = step(&stream, flush);
        output.append(buffer.data(), buffer.size() - stream.avail_out);
        // Checked after each piece, so the output passes the limit by no more than one buffer
        // before it is dropped.
        if (output.size() > maxBytes) return std::nullopt;
    }
    if (status != Z_STREAM_END) return std::nullopt;
    return output;
}

} // namespace

std::string GZip(std::string_view bytes, int level) {
    GZipStream stream(level);
    stream.Add(bytes);
    return stream.Finish();
}

// The stream starts zeroed, which selects zlib's own allocators. If the start fails, deflate
// returns an error on it, so the failure surfaces in Finish.
GZipStream::GZipStream(int level) : m_stream(std::make_unique<z_stream>()) {
    deflateInit2(m_stream.get(), level, Z_DEFLATED, GZIP_WINDOW_BITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY);
}

GZipStream::~GZipStream() {
    deflateEnd(m_stream.get());
}

// The loop uses up all the input unless zlib fails, so the caller's bytes need to live only for
// this call.
void GZipStream::Add(std::string_view bytes) {
    m_stream->next_in = reinterpret_cast<const Bytef*>(bytes.data());
    m_stream->avail_in = static_cast<uInt>(bytes.size());
    // A stream that zlib could not start, or that has failed, takes nothing more, and `Finish` reports it.
    while (m_stream->avail_in > 0 && Deflate(Z_NO_FLUSH) == Z_OK) {
    }
}

std::string GZipStream::Finish() {
    int status = Z_OK;
    while (status == Z_OK) status = Deflate(Z_FINISH);
    // Packing fails only for want of memory.
    if (status != Z_STREAM_END) throw std::bad_alloc();
    return std::move(m_packed);
}

// Makes one call with an empty buffer and keeps just the part written: with 16000 of 16384 bytes
// left over, 384 are appended.
int GZipStream::Deflate(int flush) {
    std::array<char, 16384> buffer;
    m_stream->next_out = reinterpret_cast<Bytef*>(buffer.data());
    m_stream->avail_out = buffer.size();
    const int status = deflate(m_stream.get(), flush);
    m_packed.append(buffer.data(), buffer.size() - m_stream->avail_out);
    return status;
}

std::optional<std::string> GUnzip(std::string_view packed, size_t maxBytes, size_t expectedBytes) {
    z_stream stream{};
    inflateInit2(&stream, GZIP_WINDOW_BITS);
    // Ends the stream also when there is no memory for what it unpacks to.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> ending(&stream, inflateEnd);
    return Pump(stream, inflate, Z_NO_FLUSH, packed, maxBytes, expectedBytes);
}

std::string CompressStringGZip(std::string_view inputString) {
    return Base64::Encode(GZip(inputString));
}

std::optional<std::string> DecompressStringGZip(std::string_view compressedString) {
    const auto packed = Base64::Decode(compressedString);
    // Bad Base64 and a bad gzip stream both end as an empty result.
    auto text = packed ? GUnzip(*packed) : std::nullopt;
    if (text && text->starts_with(BYTE_ORDER_MARK)) text->erase(0, BYTE_ORDER_MARK.size());
    return text;
}

} // namespace VXCore::Compression
