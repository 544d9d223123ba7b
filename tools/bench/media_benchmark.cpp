#include "bench/media_benchmark.h"

#include <fmt/format.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <ranges>
#include <thread>

#include "backend/dev_server.h"
#include "bench/media_cases.h"
#include "bench/media_start.h"
#include "platform/config.h"
#include "platform/log.h"
#include "platform/temp_directory.h"

namespace bench {
namespace {

/// Clips are encoded this many at a time; the encoders have threads of their own.
constexpr int ENCODERS = 3;
/// As the catalogue benchmark's player.
const nlohmann::json DEVICE = {{"language", "en"}, {"region", "US"}, {"memory_mb", 8192}};
/// The figures that are given against the baseline's as well.
constexpr const char* COMPARED[] = {"start_s", "screen_ms_max", "playing_cpu_ms_mean", "peak_rss_mb"};

std::vector<MediaCase> Chosen(const std::string& names) {
    if (names.empty()) return MediaCases();
    std::set<std::string> wanted;
    for (const auto name : std::views::split(names, ',')) wanted.emplace(name.begin(), name.end());
    for (const std::string& name : wanted) {
        if (std::ranges::find(MediaCases(), name, &MediaCase::m_name) == MediaCases().end()) {
            std::string known;
            for (const MediaCase& medium : MediaCases()) known += " " + medium.m_name;
            throw platform::SetupError(fmt::format("--cases {}: no such case; there are{}", name, known));
        }
    }
    std::vector<MediaCase> cases;
    for (const MediaCase& medium : MediaCases()) {
        if (wanted.contains(medium.m_name)) wanted.insert(medium.m_baseline);
    }
    std::ranges::copy_if(MediaCases(), std::back_inserter(cases),
                         [&](const MediaCase& medium) { return wanted.contains(medium.m_name); });
    return cases;
}

std::map<std::string, devserver::Reply> MakeMedia(const std::vector<MediaCase>& cases, int clipSeconds) {
    std::vector<devserver::Reply> replies(cases.size());
    std::atomic<size_t> next = 0;
    {
        std::vector<std::jthread> encoders;
        for (int i = 0; i < ENCODERS; ++i) {
            encoders.emplace_back([&] {
                for (size_t at; (at = next++) < cases.size();) {
                    const MediaCase& medium = cases[at];
                    const std::string type = (medium.IsClip() ? "video/" : "image/") + medium.m_format;
                    replies[at] = {200, MakeMedium(medium, clipSeconds), type};
                }
            });
        }
    }
    std::map<std::string, devserver::Reply> media;
    for (size_t at = 0; at < cases.size(); ++at) {
        if (replies[at].m_body.empty()) throw platform::SetupError(cases[at].m_name + " cannot be encoded");
        media["images/" + cases[at].File()] = replies[at];
    }
    return media;
}

/// Runs this program again for one start, and gives what it printed.
nlohmann::json RunStartProcess(const StartSettings& settings, const platform::Path& folder, const std::string& name) {
    const platform::Path file = folder / (name + ".json"), log = folder / (name + ".log");
    WriteStartSettings(settings, file);
    const std::string command =
        fmt::format("'{}' --media-start '{}' 2>'{}'", std::filesystem::read_symlink("/proc/self/exe").string(),
                    file.string(), log.string());
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw platform::SetupError("cannot start " + command);
    std::string output;
    for (char buffer[4096]; const size_t read = std::fread(buffer, 1, sizeof buffer, pipe);)
        output.append(buffer, read);
    if (pclose(pipe) != 0 || output.empty()) {
        const std::string text = platform::ReadFile(log).value_or("");
        const size_t lastLine = text.rfind('\n', text.size() - (text.ends_with('\n') ? 2 : 1));
        throw platform::SetupError(fmt::format("{}: the start failed: {}", name, text.substr(lastLine + 1)));
    }
    return nlohmann::json::parse(output);
}

/// The first start keeps the medium, which the second then shows.
nlohmann::ordered_json MeasureCase(const MediaCase& medium, const MediaSettings& settings,
                                   const std::map<std::string, devserver::Reply>& media, const platform::Path& root) {
    const platform::Path folder = root / medium.m_name;
    std::filesystem::create_directories(folder);
    const platform::Path documents = folder / "documents.json";
    if (!platform::ReplaceFile(documents, CaseDocuments(medium).dump())) {
        throw platform::SetupError(documents.string() + " cannot be written");
    }
    std::atomic<int> served = 0;
    const auto serve = [&](const devserver::Call& call, const devserver::CallHandler& answer) {
        const auto found = media.find(call.m_path);
        if (found == media.end()) return answer(call);
        ++served;
        return found->second;
    };
    devserver::DevServer server({root / "backend", 0, documents, serve});

    auto config = nlohmann::json::parse(platform::ReadFile(server.ClientConfigFile()).value());
    config["backend"]["ca_file"] = (root / "backend" / config["backend"]["ca_file"].get<std::string>()).string();
    config["device"] = DEVICE;
    const platform::Path configFile = folder / "config.json";
    platform::ReplaceFile(configFile, config.dump());

    StartSettings start{StartSettings::Phase::KEEP, folder / "data", configFile, 0, {}};
    RunStartProcess(start, folder, "keep");
    if (served == 0) throw platform::SetupError(medium.m_name + ": the first start never downloaded the medium");
    served = 0;
    start.m_phase = StartSettings::Phase::MEASURE;
    start.m_seconds = settings.m_seconds;
    if (!settings.m_shots.empty()) start.m_shot = settings.m_shots / (medium.m_name + ".png");
    nlohmann::ordered_json figures = {{"case", medium.m_name}, {"baseline", medium.m_baseline}};
    figures.update(RunStartProcess(start, folder, "measure"));
    figures["kept"] = served == 0;
    return figures;
}

struct Column {
    const char* m_heading;
    /// In the figures, or in their "against" when it starts with '+'.
    std::string m_figure;
    const char* m_format;
    /// Only for a case in which a clip plays.
    bool m_clip = false;
};

const Column COLUMNS[] = {{"start s", "start_s", "{:.2f}"},
                          {"+s", "+start_s", "{:+.2f}"},
                          {"boot max", "boot_ms_max", "{:.0f}"},
                          {"mean ms", "screen_ms_mean", "{:.1f}"},
                          {"max ms", "screen_ms_max", "{:.0f}"},
                          {"+ms", "+screen_ms_max", "{:+.0f}"},
                          {"clip ms", "playing_ms_mean", "{:.1f}", true},
                          {"clip cpu", "playing_cpu_ms_mean", "{:.2f}", true},
                          {"+ms", "+playing_cpu_ms_mean", "{:+.2f}", true},
                          {"clip max", "playing_ms_max", "{:.0f}", true},
                          {"peak MB", "peak_rss_mb", "{:.0f}"},
                          {"+MB", "+peak_rss_mb", "{:+.0f}"},
                          {"shown s", "shown_s", "{:.2f}"}};

constexpr auto LEGEND =
    R"(Starts that show a promotion medium kept from an earlier start. "+" is against the first case of
its group, a small one. start s: when the start screen showed; boot max: the longest frame before it; mean ms,
max ms: the frames of the start screen's first {} s; clip ms, clip cpu, clip max: the frames in which a clip
plays, their mean, the main thread's processor time in them, and the longest; shown s: when the medium first
showed. Frames include drawing offscreen, and are paced at 60 a second.

)";

void PrintTable(const nlohmann::ordered_json& cases, int seconds, std::ostream& out) {
    out << fmt::format(LEGEND, seconds) << fmt::format("{:<24}", "case");
    for (const Column& column : COLUMNS) out << fmt::format(" {:>8}", column.m_heading);
    out << '\n';
    for (const auto& figures : cases) {
        out << fmt::format("{:<24}", figures["case"].get<std::string>());
        const bool clip = figures["playing_frames"].get<int>() > 0;
        for (const Column& column : COLUMNS) {
            const bool against = column.m_figure.starts_with('+');
            const auto& value = (against ? figures["against"] : figures)[column.m_figure.substr(against)];
            const bool shown = value.is_number() && (clip || !column.m_clip);
            out << fmt::format(" {:>8}", shown ? fmt::format(fmt::runtime(column.m_format), value.get<double>()) : "-");
        }
        if (!figures["kept"].get<bool>()) out << "  downloaded again, not kept";
        if (figures["shown_s"].is_null()) out << "  never shown";
        out << '\n';
    }
}

} // namespace

void RunMediaBenchmark(const MediaSettings& settings, std::ostream& out) {
    const std::vector<MediaCase> cases = Chosen(settings.m_cases);
    if (!settings.m_shots.empty()) std::filesystem::create_directories(settings.m_shots);
    platform::LogInfo("making {} media", cases.size());
    const auto media = MakeMedia(cases, settings.m_clipSeconds);
    const platform::TempDirectory root;

    nlohmann::ordered_json measured = nlohmann::ordered_json::array();
    std::map<std::string, nlohmann::ordered_json> byName;
    for (const MediaCase& medium : cases) {
        platform::LogInfo("measuring {}", medium.m_name);
        nlohmann::ordered_json figures = MeasureCase(medium, settings, media, root.Path());
        const nlohmann::ordered_json& baseline =
            medium.m_baseline == medium.m_name ? figures : byName.at(medium.m_baseline);
        nlohmann::ordered_json against;
        for (const char* name : COMPARED) {
            against[name] = std::round((figures[name].get<double>() - baseline[name].get<double>()) * 1000) / 1000;
        }
        figures["against"] = against;
        byName[medium.m_name] = figures;
        measured.push_back(figures);
    }
    if (settings.m_json) {
        out << nlohmann::ordered_json{{"seconds", settings.m_seconds},
                                      {"clip_seconds", settings.m_clipSeconds},
                                      {"cases", measured}}
                   .dump()
            << '\n';
    } else {
        PrintTable(measured, settings.m_seconds, out);
    }
}

} // namespace bench
