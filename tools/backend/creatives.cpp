/*
 * Paints posters, banners and short clips for two games from code alone, and keeps each finished
 * reply for later requests. `Stroke` lays all shapes over the sky: letters, hills, clouds and the
 * hero end there. A poster is a function of its time in seconds, so the still and the video frames
 * come from the same code.
 */
#include "backend/creatives.h"

#include <algorithm>
#include <mutex>
#include <numbers>

#include "engine/render/bitmap.h"
#include "engine/scene/math.h"
#include "platform/video/video_encoder.h"

namespace devserver {
namespace {

using engine::Bitmap;
using engine::Colour;
using engine::Rgb;
using engine::Vec2;

constexpr int POSTER_WIDTH = 384, POSTER_HEIGHT = 512;
constexpr int BANNER_WIDTH = 900, BANNER_HEIGHT = 120;
constexpr int CLIP_SECONDS = 5;
// Eight hops fill the five-second clip exactly, so the hero and the ground end where they began.
constexpr float HOP_SECONDS = 0.625f;
constexpr float PI = std::numbers::pi_v<float>;

struct Game {
    std::string m_file;
    // Two words with one space, where `Poster` splits them; each letter needs an entry in STROKES,
    // or `at` throws.
    std::string_view m_title;
    uint32_t m_sky, m_ground, m_hero;
};

const Game GAMES[] = {{"plufo_hop", "PLUFO HOP", 0x6C4BE8, 0x3FD6A0, 0xFFC93C},
                      {"tuffo_loop", "TUFFO LOOP", 0x0E9BB5, 0xFFD98A, 0xFF6F9C}};

/// The titles' letters, as strokes between the points of a grid two wide and four high: "xyxy" each, y down.
const std::map<char, std::string_view> STROKES = {
    {'F', "0004 0020 0212"},      {'H', "0004 2024 0222"}, {'L', "0004 0424"},      {'O', "0004 0020 2024 0424"},
    {'P', "0004 0020 2022 0222"}, {'T', "0020 1014"},      {'U', "0004 0424 2024"}, {' ', ""}};

/// A line with round ends and a smooth edge; a disc when its ends meet.
void Stroke(Bitmap& picture, Vec2 from, Vec2 to, float radius, Colour colour) {
    // The box around the line, cut to the picture, so shapes may stand partly or wholly outside
    // it.
    const glm::ivec2 low = glm::max(glm::min(from, to) - radius - 1.0f, Vec2(0));
    const glm::ivec2 high = glm::min(glm::max(from, to) + radius + 2.0f, Vec2(picture.m_width, picture.m_height));
    const Vec2 line = to - from;
    // Avoids a division by zero when the ends meet.
    const float lengthSquared = std::max(glm::dot(line, line), 1e-6f);
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            const Vec2 offset = Vec2(x, y) - from;
            const float along = std::clamp(glm::dot(offset, line) / lengthSquared, 0.0f, 1.0f);
            // The edge fades over one pixel: with radius 10 an opaque colour covers fully at
            // distance 9.5, half at 10 and not at all at 10.5.
            const float cover = std::min(radius + 0.5f - glm::length(offset - line * along), 1.0f) * colour.a;
            if (cover <= 0) continue;
            uint8_t* pixel = &picture.m_pixels[size_t{4} * (y * picture.m_width + x)];
            for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>(std::lerp(pixel[i], colour[i] * 255, cover));
        }
    }
}

void Disc(Bitmap& picture, Vec2 centre, float radius, Colour colour) {
    Stroke(picture, centre, centre, radius, colour);
}

Bitmap Sky(int width, int height, const Game& game) {
    Bitmap picture(width, height);
    auto byte = picture.m_pixels.begin();
    for (int y = 0; y < height; ++y) {
        // 255.4 rather than 256 keeps a full channel at 255 when the fraction is cut off.
        const glm::u8vec4 colour =
            glm::mix(Rgb(game.m_sky), Colour(1), 0.55f * static_cast<float>(y) / static_cast<float>(height)) * 255.4f;
        for (int x = 0; x < width; ++x) byte = std::copy_n(&colour.r, 4, byte);
    }
    return picture;
}

void Title(Bitmap& picture, std::string_view text, Vec2 centre, float unit, float seconds) {
    constexpr float ADVANCE = 3.6f;
    // The dark pass covers the whole text first, so no letter's outline falls on a neighbour's
    // white.
    for (const auto& [radius, colour] : {std::pair(0.95f, Rgb(0x232A3B)), std::pair(0.52f, Colour(1))}) {
        // Centres the text, whose letters are 2 units wide and 4 high: "HOP" at unit 14 starts
        // 64.4 pixels left of the centre and 28 above.
        Vec2 pen = centre - Vec2(ADVANCE * static_cast<float>(text.size() - 1) / 2 + 1, 2) * unit;
        for (const char letter : text) {
            const Vec2 origin = pen + Vec2(0, 0.3f * unit * std::sin(seconds * 5 + pen.x / 40));
            const std::string_view strokes = STROKES.at(letter);
            const auto point = [&](size_t at) {
                return origin + Vec2(strokes[at] - '0', strokes[at + 1] - '0') * unit;
            };
            // A stroke is four digits and a space, hence the step of 5: "0004 0424" draws (0,0) to
            // (0,4), then (0,4) to (2,4), an L.
            for (size_t at = 0; at < strokes.size(); at += 5)
                Stroke(picture, point(at), point(at + 2), radius * unit, colour);
            pen.x += ADVANCE * unit;
        }
    }
}

void Hero(Bitmap& picture, const Game& game, Vec2 centre, float radius) {
    const Colour ink = Rgb(0x232A3B);
    const auto at = [&](float x, float y) { return centre + Vec2(x, y) * radius; };
    // Body and feet are drawn larger in ink, then again in colour, which leaves an outline of 7%
    // of the radius and no line where they join.
    for (const auto& [grow, colour] : {std::pair(0.07f, ink), std::pair(0.0f, Rgb(game.m_hero))}) {
        Disc(picture, centre, radius * (1 + grow), colour);
        for (const float side : {-1.0f, 1.0f}) {
            Stroke(picture, at(0.4f * side, 0.95f), at(0.65f * side, 0.95f), radius * (0.2f + grow), colour);
        }
    }
    for (const float side : {-1.0f, 1.0f}) {
        Disc(picture, at(0.35f * side, -0.2f), radius * 0.27f, Colour(1));
        Disc(picture, at(0.35f * side + 0.07f, -0.2f), radius * 0.13f, ink);
        Stroke(picture, at(0.22f * side, 0.32f), at(0, 0.43f), radius * 0.055f, ink);
    }
}

Bitmap Poster(const Game& game, float seconds) {
    Bitmap picture = Sky(POSTER_WIDTH, POSTER_HEIGHT, game);
    constexpr float GAP = 150;
    // One hop scrolls the scene by one GAP, so it repeats. At each landing a hill stands at x 192,
    // right under the hero; the margins on both sides keep clouds and hills from popping in at the
    // edges.
    for (float x = -std::fmod(seconds / HOP_SECONDS, 1.0f) * GAP - 33; x < POSTER_WIDTH + GAP; x += GAP) {
        Stroke(picture, {x - 90, 250}, {x - 45, 250}, 15, Rgb(0xFFFFFF, 0.45f));
        Disc(picture, {x + GAP / 2, 520}, 90, Rgb(game.m_ground));
    }
    Hero(picture, game, {POSTER_WIDTH / 2, 366 - 100 * std::abs(std::sin(seconds * PI / HOP_SECONDS))}, 56);
    const size_t space = game.m_title.find(' ');
    Title(picture, game.m_title.substr(0, space), {POSTER_WIDTH / 2, 66}, 14, seconds);
    Title(picture, game.m_title.substr(space + 1), {POSTER_WIDTH / 2, 156}, 14, seconds);
    return picture;
}

Bitmap Banner(const Game& game) {
    Bitmap picture = Sky(BANNER_WIDTH, BANNER_HEIGHT, game);
    Hero(picture, game, {130, 56}, 40);
    Title(picture, game.m_title, {410, 60}, 11, 0);
    return picture;
}

/// One plucked note at each hop.
float Jingle(float seconds) {
    constexpr float NOTES[] = {392, 494, 587, 784};
    const float sinceHop = std::fmod(seconds, HOP_SECONDS);
    // At 3 s, 4.8 hops in, the index is 4 % 4 = 0, so 392 Hz sounds.
    const float pitch = NOTES[static_cast<size_t>(seconds / HOP_SECONDS) % std::size(NOTES)];
    // The note swells over 5 ms, as a sudden start would click, and has faded to under 1% when the
    // next begins.
    return 0.25f * std::sin(2 * PI * pitch * sinceHop) * std::min(sinceHop * 200, 1.0f) * std::exp(-9 * sinceHop);
}

std::optional<Reply> Paint(const std::string& name) {
    const auto png = [](const Bitmap& picture) { return Reply{200, engine::EncodePng(picture), "image/png"}; };
    for (const Game& game : GAMES) {
        if (name == game.m_file + ".png") return png(Poster(game, HOP_SECONDS / 4));
        if (name == game.m_file + "_banner.png") return png(Banner(game));
        if (name != game.m_file + ".mp4") continue;
        const platform::VideoSource clip{.m_width = POSTER_WIDTH,
                                         .m_height = POSTER_HEIGHT,
                                         .m_seconds = CLIP_SECONDS,
                                         .m_picture = [&](float seconds) { return Poster(game, seconds).m_pixels; },
                                         .m_sound = Jingle};
        return Reply{200, platform::EncodeVideo(clip), "video/mp4"};
    }
    return {};
}

} // namespace

std::optional<Reply> Creative(const std::string& name) {
    static std::mutex s_mutex;
    static std::map<std::string, Reply> s_painted;
    // Held while painting too, so a second request for the same clip waits for the first instead
    // of encoding it again.
    const std::lock_guard lock(s_mutex);
    if (const auto found = s_painted.find(name); found != s_painted.end()) return found->second;
    const auto reply = Paint(name);
    // Unknown names are not kept, so they do not fill the map.
    if (reply) s_painted[name] = *reply;
    return reply;
}

} // namespace devserver
