#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The promotion media that the media benchmark keeps and shows at the start.
namespace bench {

struct MediaCase {
    /// Where it shows: on the start screen's ambient card, or in the interstitial at boot.
    enum class Place { AMBIENT, BOOT };

    /// As the command line gives it: "picture-4096x4096", "ambient-hevc-4096x2304", "boot-vp9-640x360".
    std::string m_name;
    Place m_place = Place::AMBIENT;
    int m_width = 0;
    int m_height = 0;
    /// FFmpeg's name for the clip's encoder; empty for a picture.
    std::string m_encoder;
    /// "png", "mp4" or "webm".
    std::string m_format;
    /// The small one of its kind that it is measured against; itself for that one.
    std::string m_baseline;

    bool IsClip() const { return !m_encoder.empty(); }
    /// Its file's name, below the back end's "images/".
    std::string File() const { return "bench/" + m_name + "." + m_format; }
};

/// Every case, each after its baseline.
const std::vector<MediaCase>& MediaCases();

/// The picture, or a clip of that many seconds.
std::string MakeMedium(const MediaCase& medium, int clipSeconds);

/// The game's served documents, with the cross-promotion replaced by one that shows this medium at every start.
nlohmann::json CaseDocuments(const MediaCase& medium);

} // namespace bench
