/*
 * Computes the HMAC and MD5 texts and converts to and from Base64, on top of OpenSSL. Both hashes
 * first pass their input through ToAscii, so texts that differ only in their non-ASCII characters
 * can hash alike. Base64 works on raw bytes and skips that step.
 */
#include "core/utils/crypto.h"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/md5.h>
#include <openssl/sha.h>

namespace VXCore {
namespace {

std::string ToAscii(std::string_view text) {
    std::string ascii;
    bool inCharacter = false;
    for (const unsigned char byte : text) {
        // Continuation bytes are folded into the character before them, so the three bytes of "€"
        // give one "?". A stray one after an ASCII byte gets its own "?".
        const bool continues = inCharacter && (byte & 0xC0) == 0x80;
        inCharacter = byte > 127;
        if (!continues) ascii += inCharacter ? '?' : static_cast<char>(byte);
    }
    return ascii;
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

} // namespace

std::string Crypto::GetHMAC(std::string_view authCreationKey, std::string_view requestData) {
    const std::string key = ToAscii(authCreationKey);
    const std::string data = ToAscii(requestData);
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(data), data.size(), WritableBytes(digest),
         nullptr);
    return Base64::Encode(digest);
}

std::string Encryption::CalculateMD5Hash(std::string_view input) {
    const std::string data = ToAscii(input);
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    // The format applies to each byte, so 10 is written as "0A" and the length stays fixed.
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

std::string Base64::Encode(std::string_view bytes) {
    // EVP_EncodeBlock also writes a closing zero byte, hence the extra 1. Four bytes need 8
    // characters and a buffer of 9; the resize drops the last.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    // The block decoder reads "=" as zero bits wherever it stands, so the padding is checked and cut off here.
    const size_t padding = text.size() - std::min(text.find('='), text.size());
    if (text.size() % 4 != 0 || padding > 2 || (padding > 0 && text.back() != '=')) return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    const int size = EVP_DecodeBlock(WritableBytes(bytes), Bytes(text), static_cast<int>(text.size()));
    // The decoder returns -1 for bad characters and otherwise counts padding as bytes: "QQ=="
    // decodes to 3, and cutting off 2 leaves "A".
    if (size != std::ssize(bytes)) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace VXCore
