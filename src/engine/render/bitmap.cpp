#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/render/bitmap_from_surface.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Larger pictures would not fit a texture on most phones.
constexpr int MAX_SIDE = 4096;

uint32_t BigEndian(std::string_view bytes, size_t at, size_t width) {
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";

/// The width and height from a PNG's header, once every chunk up to the last lies whole in the bytes: at the end of
/// the bytes the decoder reads a cut chunk, such as a text chunk, again and again for ever. Nothing for a cut PNG.
std::optional<std::pair<uint32_t, uint32_t>> PngSize(std::string_view bytes) {
    if (bytes.size() < 24 || !bytes.starts_with(PNG_SIGNATURE) || bytes.substr(12, 4) != "IHDR") return {};
    // Each chunk is its length, its type, its data and a checksum.
    constexpr size_t FRAME = 12;
    for (size_t at = PNG_SIGNATURE.size(); bytes.size() - at >= FRAME;) {
        const uint32_t length = BigEndian(bytes, at, 4);
        if (length > bytes.size() - at - FRAME) return {};
        if (bytes.substr(at + 4, 4) == "IEND") return std::pair(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
        at += FRAME + length;
    }
    return {};
}

/// Where the next marker starts, at or after `at`. The decoder steps over what comes between: a scan's entropy-coded
/// data, in which 0xFF 0x00 stands for 0xFF and restart markers may come, stray bytes, and fill bytes of 0xFF.
size_t NextJpegMarker(std::string_view bytes, size_t at) {
    for (; (at = bytes.find('\xff', at)) != std::string_view::npos; at += 2) {
        while (at + 1 < bytes.size() && bytes[at + 1] == '\xff') ++at;
        if (at + 1 == bytes.size()) break;
        const auto marker = static_cast<uint8_t>(bytes[at + 1]);
        if (marker != 0x00 && (marker < 0xD0 || marker > 0xD7)) return at;
    }
    return std::string_view::npos;
}

/// The width and height from a JPEG's frame header, once the segments and scans lie whole in the bytes up to the end
/// marker: the decoder shows a cut JPEG with its lower part grey. Nothing for a cut JPEG, or one with no frame header
/// before its first scan. Bytes after the end marker do not count.
std::optional<std::pair<uint32_t, uint32_t>> JpegSize(std::string_view bytes) {
    if (!bytes.starts_with("\xff\xd8")) return {};
    std::optional<std::pair<uint32_t, uint32_t>> size;
    for (size_t at = NextJpegMarker(bytes, 2); at != std::string_view::npos; at = NextJpegMarker(bytes, at)) {
        const auto marker = static_cast<uint8_t>(bytes[at + 1]);
        at += 2;
        if (marker == 0xD9) return size;
        // These few stand alone, with no length.
        if (marker == 0x01 || marker == 0xD8) continue;
        if (at + 2 > bytes.size()) return {};
        const uint32_t length = BigEndian(bytes, at, 2);
        if (length < 2 || length > bytes.size() - at) return {};
        // Frame headers are C0 to CF, but for C4 (Huffman tables), C8 (reserved) and CC (arithmetic coding). Their
        // length and sample precision come first, then the height and the width.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && length < 8) return {};
        if (frame && !size) size = std::pair(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 3, 2));
        // A scan's data follows its header.
        if (marker == 0xDA && !size) return {};
        at += length;
    }
    return {};
}

/// The image library keeps its set-up in statics that it writes on every load, so one thread uses it at a time.
std::mutex s_imageLibrary;

/// Bytes for the decoder, which read as ended once a stop is asked, so that the decoder gives up at its next read.
struct StoppableBytes {
    std::string_view m_bytes;
    size_t m_at = 0;
    std::stop_token m_stop;

    static StoppableBytes& Of(SDL_RWops* stream) { return *static_cast<StoppableBytes*>(stream->hidden.unknown.data1); }
};

Sint64 StoppableSize(SDL_RWops* stream) {
    return static_cast<Sint64>(StoppableBytes::Of(stream).m_bytes.size());
}

Sint64 StoppableSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    StoppableBytes& bytes = StoppableBytes::Of(stream);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(bytes.m_at)
                                                : StoppableSize(stream);
    const Sint64 to = base + offset;
    if (to < 0 || to > StoppableSize(stream)) return SDL_SetError("seek outside the picture");
    bytes.m_at = static_cast<size_t>(to);
    return to;
}

size_t StoppableRead(SDL_RWops* stream, void* data, size_t size, size_t count) {
    StoppableBytes& bytes = StoppableBytes::Of(stream);
    if (size == 0 || bytes.m_stop.stop_requested()) return 0;
    count = std::min(count, (bytes.m_bytes.size() - bytes.m_at) / size);
    bytes.m_bytes.copy(static_cast<char*>(data), count * size, bytes.m_at);
    bytes.m_at += count * size;
    return count;
}

/// SDL frees what it keeps for each thread only on the threads that it starts itself, so a decoding thread of ours has
/// it freed as it ends.
void FreeSdlStateWithThisThread() {
    struct State {
        State() = default;
        State(const State&) = delete;
        ~State() { SDL_TLSCleanup(); }
    };
    thread_local const State state;
}

Surface Decode(std::string_view bytes, std::stop_token stop) {
    FreeSdlStateWithThisThread();
    StoppableBytes source{bytes, 0, std::move(stop)};
    const std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)> stream(SDL_AllocRW(), SDL_FreeRW);
    if (!stream) return {nullptr, SDL_FreeSurface};
    *stream = SDL_RWops{};
    stream->size = StoppableSize;
    stream->seek = StoppableSeek;
    stream->read = StoppableRead;
    stream->hidden.unknown.data1 = &source;
    const std::lock_guard lock(s_imageLibrary);
    const bool known = IMG_isPNG(stream.get()) || IMG_isJPG(stream.get());
    return {known ? IMG_Load_RW(stream.get(), 0) : nullptr, SDL_FreeSurface};
}

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

} // namespace

BitmapPtr DecodeImage(std::string_view bytes) {
    return DecodeImage(bytes, MAX_SIDE, {});
}

BitmapPtr DecodeImage(std::string_view bytes, int largestSide, std::stop_token stop) {
    if (bytes.empty() || bytes.size() > INT32_MAX) return nullptr;
    // Refused before decoding: a cut picture, and a claim too large, since the decoder would first take memory for
    // every pixel that the header claims. A PNG is told by its first bytes, as the decoder tells one, and anything
    // else that it takes is a JPEG.
    const bool png = bytes.starts_with(PNG_SIGNATURE.substr(0, 4));
    const auto claimed = png ? PngSize(bytes) : JpegSize(bytes);
    if (!claimed || std::max(claimed->first, claimed->second) > uint32_t{MAX_SIDE}) return nullptr;
    const Surface decoded = Decode(bytes, stop);
    if (!decoded || std::max(decoded->w, decoded->h) > MAX_SIDE) return nullptr;
    return BitmapFromSurface(*decoded, largestSide, stop);
}

std::string EncodePng(const Bitmap& bitmap) {
    // SDL only reads the pixels.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.m_pixels.data()), bitmap.m_width,
                                           bitmap.m_height, 32, bitmap.m_width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::string bytes;
    SDL_RWops stream{};
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    const std::lock_guard lock(s_imageLibrary);
    if (surface) IMG_SavePNG_RW(surface.get(), &stream, 0);
    return bytes;
}

} // namespace engine
