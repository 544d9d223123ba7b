#pragma once

#include <optional>
#include <string>
#include <string_view>

// Both hashes read their UTF-8 texts as the back end does: as ASCII, with "?" for every other character.
namespace VXCore {

namespace Crypto {
/// The Base64 of the HMAC-SHA256.
std::string GetHMAC(std::string_view authCreationKey, std::string_view requestData);
} // namespace Crypto

namespace Encryption {
/// 32 upper-case hexadecimal digits.
std::string CalculateMD5Hash(std::string_view input);
} // namespace Encryption

/// The standard alphabet, with padding and no line breaks.
namespace Base64 {
std::string Encode(std::string_view bytes);
std::optional<std::string> Decode(std::string_view text);
} // namespace Base64

} // namespace VXCore
