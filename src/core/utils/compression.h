#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace VXCore::Compression {

std::string GZip(std::string_view bytes);
/// Nothing for a stream that is damaged, cut off or longer than `maxBytes` once unpacked.
std::optional<std::string> GUnzip(std::string_view stream, size_t maxBytes = size_t{64} << 20);

/// The Base64 of the text's gzip stream.
std::string CompressStringGZip(std::string_view inputString);
/// The reverse, less a leading byte-order mark.
std::optional<std::string> DecompressStringGZip(std::string_view compressedString);

} // namespace VXCore::Compression
