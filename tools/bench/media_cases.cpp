/*
 * Lists the pictures and clips to measure, generates their bytes from one drawn pattern, and
 * rewrites the game's documents so that they show a chosen one. A case's name ties these together:
 * baselines are given by name, and the name makes the file name that the ad documents point to.
 * The bytes from `MakeMedium` therefore have to be served under the case's `File()` for the
 * documents to lead to them. The list is built once, on first use, and the other functions keep
 * nothing between calls.
 */
#include "bench/media_cases.h"

#include <fmt/format.h>

#include <cmath>

#include "backend/dev_server.h"
#include "engine/render/bitmap.h"
#include "platform/config.h"
#include "platform/files.h"
#include "platform/video/video_encoder.h"

namespace bench {
namespace {

// One way of encoding clips. `m_container` also becomes the file's extension, and `m_encoder` must
// not be empty, since an empty encoder marks a case as a picture.
struct Codec {
    const char* m_name;
    const char* m_encoder;
    const char* m_container;
};

constexpr Codec CODECS[] = {{"h264", "libx264", "mp4"}, {"hevc", "libx265", "mp4"}, {"vp9", "libvpx-vp9", "webm"}};
// The order matters: entry 0 is the baseline for its codec and place, and entry 1 is the size left
// out at boot.
constexpr glm::ivec2 CLIP_SIZES[] = {{640, 360}, {1920, 1080}, {4096, 2304}};
// Entry 0 is the baseline of all the pictures and has to stay first, so that the list gives it
// before the cases compared with it.
constexpr glm::ivec2 PICTURE_SIZES[] = {{640, 360}, {1920, 1080}, {4096, 2304}, {4096, 4096}};
/// The boot interstitial is measured with one codec only, which the start waits for most.
constexpr auto BOOT_CODEC = "hevc";

/// Shown for this long before it shows again, so that the start screen's first seconds show a picture a few times.
constexpr int PICTURE_MILLIS = 3000;
constexpr int64_t MILLIS_A_DAY = 86'400'000;
/// The clips' backup picture, which the ambient card loads along with the clip.
constexpr auto SMALL_PICTURE = "plufo_hop.png";

std::string Size(glm::ivec2 size) {
    return fmt::format("{}x{}", size.x, size.y);
}

// Gives 15 cases: 4 pictures, 9 ambient clips (3 codecs in 3 sizes) and 2 boot clips (one codec in
// the smallest and largest size).
std::vector<MediaCase> AllCases() {
    std::vector<MediaCase> cases;
    const std::string smallPicture = "picture-" + Size(PICTURE_SIZES[0]);
    for (const glm::ivec2& size : PICTURE_SIZES) {
        cases.push_back({"picture-" + Size(size), MediaCase::Place::AMBIENT, size.x, size.y, "", "png", smallPicture});
    }
    for (const auto& [place, prefix] :
         {std::pair(MediaCase::Place::AMBIENT, "ambient-"), std::pair(MediaCase::Place::BOOT, "boot-")}) {
        for (const Codec& codec : CODECS) {
            // The `string_view` makes this compare the text; two plain `const char*` would compare
            // addresses.
            if (place == MediaCase::Place::BOOT && codec.m_name != std::string_view(BOOT_CODEC)) continue;
            const std::string stem = prefix + std::string(codec.m_name) + "-";
            for (const glm::ivec2& size : CLIP_SIZES) {
                if (place == MediaCase::Place::BOOT && size == CLIP_SIZES[1]) continue;
                // The baseline shares the place and codec, so only the size differs:
                // "ambient-vp9-4096x2304" is held against "ambient-vp9-640x360", which names
                // itself.
                cases.push_back({stem + Size(size), place, size.x, size.y, codec.m_encoder, codec.m_container,
                                 stem + Size(CLIP_SIZES[0])});
            }
        }
    }
    return cases;
}

/// Soft bands that drift, and a bright disc that crosses the frame: cheap to draw at 4096x2304, and a picture that
/// changes everywhere, as footage does.
std::vector<uint8_t> Pattern(int width, int height, float seconds) {
    // Four bytes a pixel, so 67,108,864 for 4096x4096. Starting with `size_t` keeps the whole
    // product out of `int`.
    std::vector<uint8_t> pixels(size_t{4} * width * height);
    // The disc starts a fifth of the way across and moves 0.3 widths a second, wrapping at the
    // right edge: 0.8 at 2 seconds, 0.1 at 3.
    const float discX = std::fmod(0.2f + seconds * 0.3f, 1.0f) * width, discY = 0.5f * height;
    const float radius = 0.15f * height;
    auto byte = pixels.begin();
    for (int y = 0; y < height; ++y) {
        const float v = static_cast<float>(y) / height;
        for (int x = 0; x < width; ++x) {
            const float u = static_cast<float>(x) / width;
            const float dx = x - discX, dy = y - discY;
            const bool inDisc = dx * dx + dy * dy < radius * radius;
            // Lies between 0 and 1, which keeps red within 60 to 210. Green and blue stay within
            // 40 to 200 and 90 to 210, so the casts to a byte cannot overflow.
            const float wave = 0.5f + 0.5f * std::sin(12 * u + 7 * v + 3 * seconds);
            *byte++ = inDisc ? 255 : static_cast<uint8_t>(60 + 150 * wave);
            *byte++ = inDisc ? 220 : static_cast<uint8_t>(40 + 160 * v);
            *byte++ = inDisc ? 60 : static_cast<uint8_t>(90 + 120 * u);
            *byte++ = 255;
        }
    }
    return pixels;
}

// `id` serves twice: `CaseDocuments` files the object under it, and an ad names its location by
// it.
nlohmann::json Location(const std::string& id, const std::string& name, bool mute, nlohmann::json settings) {
    return {{"object_type", "cross_promotion_location"},
            {"object_id", id},
            {"updated_on", 1},
            {"name", name},
            {"mute", mute},
            {"show_ads", true},
            {"daily_reset", false},
            {"custom_settings", std::move(settings)}};
}

// A clip goes in `video_url` with the "/images/" prefix, as
// "/images/bench/ambient-h264-640x360.mp4", beside the small backup picture. A picture case leaves
// `video_url` empty and puts its own file in `backup_image_url`, without the prefix.
nlohmann::json Ad(const std::string& id, const std::string& location, const MediaCase& medium) {
    return {{"object_type", "cross_promotion_ad"},
            {"object_id", id},
            {"updated_on", 1},
            {"location_id", location},
            {"name", medium.m_name},
            {"status", "active"},
            {"video_url", medium.IsClip() ? "/images/" + medium.File() : ""},
            {"backup_image_url", medium.IsClip() ? SMALL_PICTURE : medium.File()},
            {"actioned_url", "https://example.com/games/bench"},
            {"timer_ms", medium.IsClip() ? 0 : PICTURE_MILLIS}};
}

} // namespace

// The static is filled on the first call and lives until the program ends, so references to its
// cases stay valid.
const std::vector<MediaCase>& MediaCases() {
    static const std::vector<MediaCase> s_cases = AllCases();
    return s_cases;
}

// A picture is the pattern at second 0, so it has the same content as a clip's start. For a clip
// the encoder asks for pictures and sound by time; the picture callback holds `medium` by
// reference.
std::string MakeMedium(const MediaCase& medium, int clipSeconds) {
    if (!medium.IsClip()) {
        engine::Bitmap picture(medium.m_width, medium.m_height);
        picture.m_pixels = Pattern(medium.m_width, medium.m_height, 0);
        return engine::EncodePng(picture);
    }
    return platform::EncodeVideo(
        {.m_width = medium.m_width,
         .m_height = medium.m_height,
         .m_seconds = clipSeconds,
         .m_picture = [&](float seconds) { return Pattern(medium.m_width, medium.m_height, seconds); },
         .m_sound = [](float seconds) { return 0.2f * std::sin(2764 * seconds); },
         .m_container = medium.m_format,
         .m_encoder = medium.m_encoder});
}

// Works on a fresh parse each time, so one case's changes do not reach the next. An unreadable
// file throws `SetupError`; malformed JSON or a missing "cached_objects" or "settings" throws the
// JSON library's own exception.
nlohmann::json CaseDocuments(const MediaCase& medium) {
    const auto text = platform::ReadFile(devserver::GameDocumentsFile());
    if (!text) throw platform::SetupError(devserver::GameDocumentsFile().string() + " cannot be read");
    nlohmann::json documents = nlohmann::json::parse(*text);
    nlohmann::json& objects = documents.at("cached_objects");
    // The loop has no increment of its own because `erase` already returns the next element, and
    // the erased iterator must not be advanced. An object without a type counts as "" and is kept.
    for (auto object = objects.begin(); object != objects.end();) {
        const bool promotion = object->value("object_type", "").starts_with("cross_promotion");
        object = promotion ? objects.erase(object) : std::next(object);
    }
    // The first starts run minutes before the last is measured, and no offer of offline earnings may cover a card.
    nlohmann::json& settings = objects.at("settings");
    settings["upgrades"]["offlineUpgradeSettings"]["minTimeAway"] = MILLIS_A_DAY;
    // The changed settings get a higher stamp than the served ones; a missing stamp counts as 0
    // and becomes 1.
    settings["updated_on"] = settings.value("updated_on", 0) + 1;
    // Files an object under its own id, replacing one already there.
    const auto add = [&](const nlohmann::json& object) { objects[object.at("object_id").get<std::string>()] = object; };
    // Every start is one that shows it.
    const nlohmann::json everyStart = {{"bootsBeforeFirst", 0}, {"bootsBetween", 0}, {"loopList", true}};
    if (medium.m_place == MediaCase::Place::AMBIENT) {
        add(Location("bench_ambient", "Ambient", true, everyStart));
        add(Ad("bench_ambient_1", "bench_ambient", medium));
    } else {
        // The boot location decides when; the interstitial location's ad is the one that shows.
        add(Location("bench_boot", "Boot", false, everyStart));
        // Both ads at boot carry the same medium, so whichever of the two is loaded, the case
        // measures the same file.
        add(Ad("bench_boot_1", "bench_boot", medium));
        add(Location("bench_interstitial", "Interstitial", false, {{"delayBeforeClose", 3000}}));
        add(Ad("bench_interstitial_1", "bench_interstitial", medium));
    }
    return documents;
}

} // namespace bench
