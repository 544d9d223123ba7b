#include <SDL.h>
#include <gmock/gmock.h>
#include <zlib.h>

#include "engine/render/bitmap.h"
#include "platform/files.h"
#include "support/jpeg.h"

namespace {

/// Counts what SDL is asked to allocate while it lives, and refuses any one request over a megabyte, so that a
/// picture whose header claims to be huge costs this process nothing.
class SdlAllocations {
public:
    SdlAllocations() {
        SDL_GetMemoryFunctions(&s_malloc, &s_calloc, &s_realloc, &s_free);
        SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, s_free);
        s_count = s_largest = 0;
    }
    ~SdlAllocations() { SDL_SetMemoryFunctions(s_malloc, s_calloc, s_realloc, s_free); }
    SdlAllocations(const SdlAllocations&) = delete;

    static size_t Count() { return s_count; }
    static size_t Largest() { return s_largest; }

private:
    static constexpr size_t LIMIT = size_t{1} << 20;

    static bool Allow(size_t size) {
        ++s_count;
        s_largest = std::max(s_largest, size);
        return size <= LIMIT;
    }
    static void* Malloc(size_t size) { return Allow(size) ? s_malloc(size) : nullptr; }
    static void* Calloc(size_t count, size_t size) { return Allow(count * size) ? s_calloc(count, size) : nullptr; }
    static void* Realloc(void* memory, size_t size) { return Allow(size) ? s_realloc(memory, size) : nullptr; }

    static inline SDL_malloc_func s_malloc;
    static inline SDL_calloc_func s_calloc;
    static inline SDL_realloc_func s_realloc;
    static inline SDL_free_func s_free;
    static inline size_t s_count;
    static inline size_t s_largest;
};

std::string BigEndian(uint32_t value, int bytes) {
    std::string text;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) text += static_cast<char>(value >> shift & 0xFF);
    return text;
}

std::string PngChunk(const std::string& type, const std::string& data) {
    const std::string typed = type + data;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return BigEndian(static_cast<uint32_t>(data.size()), 4) + typed + BigEndian(static_cast<uint32_t>(crc), 4);
}

/// A PNG whose header is sound and whose pixels are not: the decoder takes it as far as allocating them.
std::string PngClaiming(uint32_t width, uint32_t height) {
    using namespace std::string_literals;
    return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", BigEndian(width, 4) + BigEndian(height, 4) + "\x08\x06\0\0\0"s) +
           PngChunk("IDAT", "garbage") + PngChunk("IEND", "");
}

/// A JPEG of one channel whose pixels are missing, its frame header after the segments that may come first.
std::string JpegClaiming(uint16_t width, uint16_t height) {
    using namespace std::string_literals;
    // A Huffman table, whose marker is among the frame headers' but is none: read as one, it would claim a height
    // of 8,192.
    const std::string table = "\xff\xc4\x00\x33\x00\x20"s + std::string(15, '\0') + std::string(32, '\x01');
    return "\xff\xd8\xff\xe0\x00\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0"s + table + "\xff\xff\xff\xc0\x00\x0b\x08"s +
           BigEndian(height, 2) + BigEndian(width, 2) + "\x01\x01\x11\x00"s +
           "\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00garbage\xff\xd9"s;
}

TEST(DecodeImage, APictureWhoseHeaderClaimsMoreThan4096PixelsASideIsRefusedBeforeItIsDecoded) {
    const std::string jpeg = JpegClaiming(16'000, 16'000);
    const struct {
        const char* m_name;
        std::string m_bytes;
        /// Whether the decoder is given it: a PNG or a JPEG goes to it only whole.
        bool m_decoded;
        int m_width;
    } rows[] = {
        {"a PNG 4,096 wide", engine::EncodePng(engine::Bitmap(4096, 1)), true, 4096},
        {"a PNG 4,096 high", engine::EncodePng(engine::Bitmap(1, 4096)), true, 1},
        {"a PNG 4,097 wide", engine::EncodePng(engine::Bitmap(4097, 1)), false, 0},
        {"a PNG that claims 4,096 by 4,096", PngClaiming(4096, 4096), true, 0},
        {"a PNG that claims 1 by 4,097", PngClaiming(1, 4097), false, 0},
        {"a PNG that claims 16,000 by 16,000", PngClaiming(16'000, 16'000), false, 0},
        {"a PNG cut inside its header", PngClaiming(16'000, 16'000).substr(0, 23), false, 0},
        {"a JPEG that claims 4,096 by 4,096", JpegClaiming(4096, 4096), true, 0},
        {"a JPEG that claims 4,097 by 1", JpegClaiming(4097, 1), false, 0},
        {"a JPEG that claims 16,000 by 16,000", jpeg, false, 0},
        {"a JPEG cut inside its frame header", jpeg.substr(0, jpeg.find("\xff\xc0") + 8), false, 0},
        {"a JPEG whose scan comes first", jpeg.substr(0, 2) + jpeg.substr(jpeg.find("\xff\xda")), false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.m_name);
        const SdlAllocations allocations;
        const engine::BitmapPtr bitmap = engine::DecodeImage(row.m_bytes);
        EXPECT_EQ(bitmap ? bitmap->m_width : 0, row.m_width);
        EXPECT_EQ(allocations.Count() > 0, row.m_decoded) << "the largest request was of " << allocations.Largest();
    }
}

TEST(DecodeImage, APngWithTextBeforeItsPixelsIsDecodedWholeAndRefusedWhereverItIsCut) {
    using namespace std::string_literals;
    constexpr int WIDTH = 64, HEIGHT = 48;
    std::string rows;
    for (int y = 0; y < HEIGHT; ++y) rows += '\0' + std::string(4 * WIDTH, static_cast<char>(y * 5));
    std::string packed(compressBound(static_cast<uLong>(rows.size())), '\0');
    uLongf packedSize = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
             static_cast<uLong>(rows.size()));
    packed.resize(packedSize);
    const std::string header = BigEndian(WIDTH, 4) + BigEndian(HEIGHT, 4) + "\x08\x06\0\0\0"s;
    // Drawing programs write their name and the like between the header and the pixels.
    for (const auto& [type, text] :
         {std::pair("tEXt", "Software\0Paint 1.0"s), std::pair("zTXt", "Comment\0\0x\x9c\x03\0\0\0\0\x01"s),
          std::pair("iTXt", "Title\0\0\0en\0\0A drawing"s)}) {
        SCOPED_TRACE(type);
        const std::string png = "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", header) + PngChunk(type, text) +
                                PngChunk("IDAT", packed) + PngChunk("IEND", "");
        const engine::BitmapPtr whole = engine::DecodeImage(png);
        ASSERT_TRUE(whole);
        EXPECT_EQ(whole->m_width, WIDTH);
        EXPECT_EQ(whole->m_pixels.at(size_t{4} * WIDTH * 10), 50);
        for (size_t cut = 0; cut < png.size(); ++cut) EXPECT_FALSE(engine::DecodeImage(png.substr(0, cut))) << cut;
    }
}

TEST(DecodeImage, AJpegIsDecodedWholeOrWithBytesAfterItsEndAndRefusedWhereverItIsCut) {
    const struct {
        const char* m_name;
        std::string m_bytes;
        int m_width;
        int m_height;
    } rows[] = {
        // Its scan is long, with many a 0xFF byte in it.
        {"baseline", EncodeJpeg(Detailed(64, 48)), 64, 48},
        // Ten scans, with Huffman tables between them, and a restart marker after each row of blocks.
        {"progressive",
         platform::ReadFile(platform::Path(FRAYWORK_TESTS_FOLDER) / "engine/data/progressive.jpg").value_or(""), 48,
         32},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.m_name);
        for (const std::string& whole : {row.m_bytes, row.m_bytes + "and then \xff\xd8 a few bytes more"}) {
            const engine::BitmapPtr bitmap = engine::DecodeImage(whole);
            ASSERT_TRUE(bitmap);
            EXPECT_EQ(bitmap->m_width, row.m_width);
            EXPECT_EQ(bitmap->m_height, row.m_height);
        }
        for (size_t cut = 0; cut < row.m_bytes.size(); ++cut) {
            EXPECT_FALSE(engine::DecodeImage(row.m_bytes.substr(0, cut))) << cut;
        }
    }
}

} // namespace
