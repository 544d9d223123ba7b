#include <SDL.h>
#include <gmock/gmock.h>
#include <zlib.h>

#include <functional>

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

std::string Packed(const std::string& bytes) {
    std::string packed(compressBound(static_cast<uLong>(bytes.size())), '\0');
    uLongf packedSize = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(bytes.data()),
             static_cast<uLong>(bytes.size()));
    packed.resize(packedSize);
    return packed;
}

struct PngKind {
    uint8_t m_colourType;
    /// 8 or 16; a 16-bit sample is written as its 8-bit value twice, which stands for the same value.
    int m_depth;
    bool m_interlaced;
    /// The chunks between the header and the pixels, such as a palette, and those after them, such as an animation's
    /// later frames.
    std::string m_chunks;
    std::string m_after;
};

/// A PNG whose pixel at x, y has the samples `pixel(x, y)`, of 8 bits, as its colour type has them.
std::string Png(int width, int height, const PngKind& kind, const std::function<std::string(int, int)>& pixel) {
    using namespace std::string_literals;
    struct Pass {
        int m_x, m_y, m_dx, m_dy;
    };
    // The seven passes of an interlaced picture, or the one of a plain picture.
    const std::vector<Pass> passes = kind.m_interlaced
                                         ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                                             {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                                         : std::vector<Pass>{{0, 0, 1, 1}};
    std::string rows;
    for (const Pass& pass : passes) {
        if (pass.m_x >= width) continue;
        for (int y = pass.m_y; y < height; y += pass.m_dy) {
            rows += '\0';
            for (int x = pass.m_x; x < width; x += pass.m_dx) {
                for (const char sample : pixel(x, y))
                    rows += kind.m_depth == 16 ? std::string(2, sample) : std::string(1, sample);
            }
        }
    }
    const std::string header = BigEndian(width, 4) + BigEndian(height, 4) + static_cast<char>(kind.m_depth) +
                               static_cast<char>(kind.m_colourType) + "\0\0"s + static_cast<char>(kind.m_interlaced);
    return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", header) + kind.m_chunks + PngChunk("IDAT", Packed(rows)) +
           kind.m_after + PngChunk("IEND", "");
}

using Rgba = std::array<int, 4>;

Rgba PixelAt(const engine::Bitmap& bitmap, int x, int y) {
    const uint8_t* pixel = &bitmap.m_pixels.at(size_t{4} * (y * bitmap.m_width + x));
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

/// What a pixel that covers as much of `a` as of `b` shows: their alpha's mean, and their colours weighted by alpha.
Rgba Between(Rgba a, Rgba b) {
    Rgba mixed{0, 0, 0, static_cast<int>(std::lround((a[3] + b[3]) / 2.0))};
    for (int c = 0; c < 3 && a[3] + b[3] > 0; ++c) {
        mixed[c] = static_cast<int>(std::lround(double(a[c] * a[3] + b[c] * b[3]) / (a[3] + b[3])));
    }
    return mixed;
}

TEST(DecodeImage, EveryKindOfPictureDecodesWholeAndShrinksToFitWithItsShapeKept) {
    using namespace std::string_literals;
    constexpr int WIDTH = 12, HEIGHT = 8;
    const Rgba red{200, 40, 0, 255}, blue{0, 40, 200, 255}, clear{0, 0, 0, 0}, halfBlue{0, 40, 200, 128};
    const Rgba light{180, 180, 180, 255}, dark{20, 20, 20, 255};
    const std::string palette = PngChunk("PLTE", "\xc8\x28\x00\x00\x28\xc8"s);
    const auto rgb = [](Rgba colour) { return std::string{char(colour[0]), char(colour[1]), char(colour[2])}; };
    // An animation of two frames, whose pixels are the first: a decoder that does not animate shows those.
    const auto frame = [&](int sequence) {
        return PngChunk("fcTL", BigEndian(sequence, 4) + BigEndian(WIDTH, 4) + BigEndian(HEIGHT, 4) +
                                    std::string(8, '\0') + "\0\x01\0\x0a\0\0"s);
    };
    const std::string secondFrame(size_t{HEIGHT} * (1 + 4 * WIDTH), '\0');
    const std::string animation = PngChunk("acTL", BigEndian(2, 4) + BigEndian(0, 4)) + frame(0);
    const std::string laterFrame = frame(1) + PngChunk("fdAT", BigEndian(2, 4) + Packed(secondFrame));
    const struct {
        const char* m_name;
        PngKind m_kind;
        /// The samples of the even columns and of the odd ones, and how they decode.
        std::string m_even, m_odd;
        Rgba m_evenShown, m_oddShown;
    } rows[] = {
        {"RGBA", {6, 8, false, ""}, rgb(red) + "\xff", rgb(blue) + "\xff", red, blue},
        {"RGBA of 16 bits, interlaced", {6, 16, true, ""}, rgb(red) + "\xff", rgb(blue) + "\x80", red, halfBlue},
        {"RGB with a clear colour",
         {2, 8, false, PngChunk("tRNS", "\0\0\0\x28\0\xc8"s)},
         rgb(red),
         rgb(blue),
         red,
         clear},
        {"a palette with a clear entry",
         {3, 8, true, palette + PngChunk("tRNS", "\xff\x00"s)},
         "\0"s,
         "\1"s,
         red,
         clear},
        {"a palette with a half-clear entry",
         {3, 8, false, palette + PngChunk("tRNS", "\xff\x80"s)},
         "\0"s,
         "\1"s,
         red,
         halfBlue},
        {"grey", {0, 8, false, ""}, "\xb4"s, "\x14"s, light, dark},
        {"an animation", {6, 8, false, animation, laterFrame}, rgb(red) + "\xff", rgb(blue) + "\xff", red, blue},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.m_name);
        const std::string png =
            Png(WIDTH, HEIGHT, row.m_kind, [&](int x, int) { return x % 2 ? row.m_odd : row.m_even; });
        const engine::BitmapPtr whole = engine::DecodeImage(png);
        ASSERT_TRUE(whole);
        EXPECT_EQ(PixelAt(*whole, 4, 5), row.m_evenShown);
        // A clear pixel's colour is not shown.
        const Rgba odd = PixelAt(*whole, 7, 2);
        EXPECT_EQ(row.m_oddShown[3] > 0 ? odd : Rgba({0, 0, 0, odd[3]}), row.m_oddShown);

        // Each pixel of a picture half as large covers two columns of each kind.
        const engine::BitmapPtr half = engine::DecodeImage(png, WIDTH / 2, {});
        ASSERT_TRUE(half);
        EXPECT_EQ(half->m_width, WIDTH / 2);
        EXPECT_EQ(half->m_height, HEIGHT / 2);
        for (const auto& [x, y] : {std::pair(0, 0), std::pair(5, 3), std::pair(2, 1)}) {
            EXPECT_EQ(PixelAt(*half, x, y), Between(row.m_evenShown, row.m_oddShown)) << x << ", " << y;
        }
        EXPECT_EQ(engine::DecodeImage(png, WIDTH, {})->m_pixels, whole->m_pixels);
    }

    engine::Bitmap redPicture(640, 200);
    for (size_t at = 0; at < redPicture.m_pixels.size(); at += 4) std::ranges::copy(red, &redPicture.m_pixels[at]);
    const std::string jpeg = EncodeJpeg(redPicture);
    const struct {
        const char* m_name;
        std::string m_bytes;
        int m_largestSide, m_width, m_height;
    } fits[] = {
        {"a PNG 2.4 times too wide", Png(WIDTH, HEIGHT, {6, 8, false, ""}, [&](int, int) { return rgb(red) + "\xff"; }),
         5, 5, 3},
        {"a PNG too high", Png(3, 700, {2, 8, false, ""}, [&](int, int) { return rgb(red); }), 100, 1, 100},
        {"a JPEG", jpeg, 64, 64, 20},
        {"a JPEG that fits", jpeg, 640, 640, 200},
    };
    for (const auto& fit : fits) {
        SCOPED_TRACE(fit.m_name);
        const engine::BitmapPtr bitmap = engine::DecodeImage(fit.m_bytes, fit.m_largestSide, {});
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->m_width, fit.m_width);
        EXPECT_EQ(bitmap->m_height, fit.m_height);
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(PixelAt(*bitmap, 0, bitmap->m_height - 1)[c], red[c], 6) << c;
        std::stop_source stopped;
        stopped.request_stop();
        EXPECT_FALSE(engine::DecodeImage(fit.m_bytes, fit.m_largestSide, stopped.get_token()));
    }
}

} // namespace
