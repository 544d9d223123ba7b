#include "core/utils/compression.h"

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
                                size_t maxBytes) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::array<char, 16384> buffer;
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = buffer.size();
        status = step(&stream, flush);
        output.append(buffer.data(), buffer.size() - stream.avail_out);
        if (output.size() > maxBytes) return std::nullopt;
    }
    if (status != Z_STREAM_END) return std::nullopt;
    return output;
}

} // namespace

std::string GZip(std::string_view bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY);
    auto packed = Pump(stream, deflate, Z_FINISH, bytes, SIZE_MAX);
    deflateEnd(&stream);
    // Packing fails only for want of memory.
    if (!packed) throw std::bad_alloc();
    return std::move(*packed);
}

std::optional<std::string> GUnzip(std::string_view packed, size_t maxBytes) {
    z_stream stream{};
    inflateInit2(&stream, GZIP_WINDOW_BITS);
    auto bytes = Pump(stream, inflate, Z_NO_FLUSH, packed, maxBytes);
    inflateEnd(&stream);
    return bytes;
}

std::string CompressStringGZip(std::string_view inputString) {
    return Base64::Encode(GZip(inputString));
}

std::optional<std::string> DecompressStringGZip(std::string_view compressedString) {
    const auto packed = Base64::Decode(compressedString);
    auto text = packed ? GUnzip(*packed) : std::nullopt;
    if (text && text->starts_with(BYTE_ORDER_MARK)) text->erase(0, BYTE_ORDER_MARK.size());
    return text;
}

} // namespace VXCore::Compression
