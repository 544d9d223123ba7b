/*
 * Measures what a kept promotion medium costs at start-up. The chosen media are encoded first;
 * each case then gets a folder and a back end of its own, and this program is run twice against
 * them as a child process. The first start downloads the medium into the case's data folder, the
 * second reuses that folder and is measured. First starts overlap, measured ones run one at a
 * time. Each result is compared with its baseline's, which must have been measured by then, and
 * all are printed as a table or JSON.
 */
#include "bench/media_benchmark.h"

#include <fmt/format.h>

#include <atomic>
#include <cstdio>
#include <functional>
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

/// Clips are encoded this many at a time, and first starts run this many at a time; both have threads of their own.
constexpr int ENCODERS = 3, KEEPERS = 4;
/// The boot promotion's pop-up; any other covers the start screen by chance.
constexpr auto INTERSTITIAL = "CrossPromotionInterstitialPopup";
/// As the catalogue benchmark's player.
const nlohmann::json DEVICE = {{"language", "en"}, {"region", "US"}, {"memory_mb", 8192}};
/// The figures that are given against the baseline's as well.
constexpr const char* COMPARED[] = {"start_s", "screen_ms_max", "screen_cpu_ms_max", "playing_cpu_ms_mean",
                                    "peak_rss_mb"};

// Validates the names and adds the baseline of each wanted case. The result follows the order of
// MediaCases(), whatever order the names came in, and RunMediaBenchmark relies on meeting a
// baseline before the cases that refer to it.
std::vector<MediaCase> Chosen(const std::string& names) {
    if (names.empty()) return MediaCases();
    std::set<std::string> wanted;
    // An empty name between two commas is looked up below like the others, and repeats merge in
    // the set.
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

/// Runs `job` for each index below `count`, on that many threads, and throws the first error that one threw.
void RunOnThreads(size_t count, int threads, const std::function<void(size_t)>& job) {
    // Each index has its own slot, so the threads can write without a lock.
    std::vector<std::exception_ptr> errors(count);
    std::atomic<size_t> next = 0;
    {
        // This scope ends by joining the workers, so the errors are complete when they are read
        // below.
        std::vector<std::jthread> workers;
        for (int i = 0; i < threads; ++i) {
            workers.emplace_back([&] {
                // Each index is handed out once. With 5 jobs and 3 threads the counter ends at 8,
                // since each worker takes one index past the end.
                for (size_t at; (at = next++) < count;) {
                    try {
                        job(at);
                    } catch (...) {
                        // A failed job does not stop the others.
                        errors[at] = std::current_exception();
                    }
                }
            });
        }
    }
    // First means the lowest index, not the earliest: if jobs 2 and 5 fail, job 2's error is
    // thrown.
    for (const std::exception_ptr& error : errors) {
        if (error) std::rethrow_exception(error);
    }
}

std::map<std::string, devserver::Reply> MakeMedia(const std::vector<MediaCase>& cases, int clipSeconds) {
    std::vector<devserver::Reply> replies(cases.size());
    RunOnThreads(cases.size(), ENCODERS, [&](size_t at) {
        const MediaCase& medium = cases[at];
        replies[at] = {200, MakeMedium(medium, clipSeconds), (medium.IsClip() ? "video/" : "image/") + medium.m_format};
        if (replies[at].m_body.empty()) throw platform::SetupError(medium.m_name + " cannot be encoded");
    });
    std::map<std::string, devserver::Reply> media;
    // The key is the request path, which each Stand looks up in its server's hook.
    for (size_t at = 0; at < cases.size(); ++at) media["images/" + cases[at].File()] = replies[at];
    return media;
}

/// Runs this program again for one start, and gives what it printed.
nlohmann::json RunStartProcess(const StartSettings& settings, const platform::Path& folder, const std::string& name) {
    const platform::Path file = folder / (name + ".json"), log = folder / (name + ".log");
    WriteStartSettings(settings, file);
    // Standard output comes back through the pipe as the result, while errors go to the log.
    // /proc/self/exe is Linux's link to the running program.
    const std::string command =
        fmt::format("'{}' --media-start '{}' 2>'{}'", std::filesystem::read_symlink("/proc/self/exe").string(),
                    file.string(), log.string());
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw platform::SetupError("cannot start " + command);
    std::string output;
    for (char buffer[4096]; const size_t read = std::fread(buffer, 1, sizeof buffer, pipe);)
        output.append(buffer, read);
    // pclose waits for the child, so its log is complete before it is read. An exit code of 0 with
    // no output counts as a failure too.
    if (pclose(pipe) != 0 || output.empty()) {
        const std::string text = platform::ReadFile(log).value_or("");
        // Finds the last line, skipping a final line break: in "a\nb\n", 4 characters long, the
        // search starts at 2 and stops at 1, so the text from 2 on is given. With a single line,
        // npos + 1 wraps to 0 and gives it whole.
        const size_t lastLine = text.rfind('\n', text.size() - (text.ends_with('\n') ? 2 : 1));
        throw platform::SetupError(
            fmt::format("{}, {} start: {}", folder.filename().string(), name, text.substr(lastLine + 1)));
    }
    return nlohmann::json::parse(output);
}

/// A case's folder and back end, which serves its medium, from its first start to its second.
class Stand {
public:
    // m_server is built last by Server(), which already uses the case and the folder. The map of
    // media is only referred to, so it has to outlive the Stand.
    Stand(const MediaCase& medium, const std::map<std::string, devserver::Reply>& media, const platform::Path& root)
        : m_case(medium), m_folder(root / medium.m_name), m_media(media), m_server(Server()) {
        auto config = nlohmann::json::parse(platform::ReadFile(m_server.ClientConfigFile()).value());
        // The file name is relative to the back end's folder, but the changed configuration is
        // saved one level up, so the path is joined here.
        config["backend"]["ca_file"] =
            (m_folder / "backend" / config["backend"]["ca_file"].get<std::string>()).string();
        config["device"] = DEVICE;
        Write(m_folder / "config.json", config.dump());
    }

    /// The first start, which downloads the medium and keeps it.
    void Keep() {
        RunStartProcess(Start(StartSettings::Phase::KEEP), m_folder, "keep");
        // Without a download nothing was kept, and the second start would measure the wrong thing.
        if (m_served == 0) throw platform::SetupError(m_case.m_name + ": the first start never downloaded the medium");
    }

    /// The second start, which shows the kept medium.
    nlohmann::ordered_json Measure(const MediaSettings& settings) {
        // Cleared so that "kept" below tells of the second start alone: one more download makes it
        // false.
        m_served = 0;
        StartSettings start = Start(StartSettings::Phase::MEASURE);
        start.m_seconds = settings.m_seconds;
        if (!settings.m_shots.empty()) start.m_shot = settings.m_shots / (m_case.m_name + ".png");
        nlohmann::ordered_json figures = {{"case", m_case.m_name}, {"baseline", m_case.m_baseline}};
        figures.update(RunStartProcess(start, m_folder, "measure"));
        figures["kept"] = m_served == 0;
        return figures;
    }

private:
    static void Write(const platform::Path& file, const std::string& text) {
        if (!platform::ReplaceFile(file, text)) throw platform::SetupError(file.string() + " cannot be written");
    }

    devserver::DevServerSettings Server() {
        std::filesystem::create_directories(m_folder);
        Write(m_folder / "documents.json", CaseDocuments(m_case).dump());
        // A path in the media map gets its medium and is counted; everything else gets the usual
        // answer. The hook holds this, so a Stand has to stay at one address.
        const auto serve = [this](const devserver::Call& call, const devserver::CallHandler& answer) {
            const auto found = m_media.find(call.m_path);
            if (found == m_media.end()) return answer(call);
            ++m_served;
            return found->second;
        };
        return {m_folder / "backend", 0, m_folder / "documents.json", serve};
    }

    StartSettings Start(StartSettings::Phase phase) const {
        // Both phases get the same data folder, which is how the second start finds what the first
        // one kept. Measure adds the seconds and the shot.
        return {phase, m_folder / "data", m_folder / "config.json", 0, {}};
    }

    const MediaCase m_case;
    const platform::Path m_folder;
    const std::map<std::string, devserver::Reply>& m_media;
    std::atomic<int> m_served = 0;
    // Declared last, so it goes first on destruction, before the counter that its hook uses.
    devserver::DevServer m_server;
};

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
                          {"max cpu", "screen_cpu_ms_max", "{:.0f}"},
                          {"+ms", "+screen_cpu_ms_max", "{:+.0f}"},
                          {"clip ms", "playing_ms_mean", "{:.1f}", true},
                          {"clip cpu", "playing_cpu_ms_mean", "{:.2f}", true},
                          {"+ms", "+playing_cpu_ms_mean", "{:+.2f}", true},
                          {"clip max", "playing_ms_max", "{:.0f}", true},
                          {"peak MB", "peak_rss_mb", "{:.0f}"},
                          {"+MB", "+peak_rss_mb", "{:+.0f}"},
                          {"shown s", "shown_s", "{:.2f}"}};

constexpr auto LEGEND = R"(Starts that show a promotion medium kept from an earlier start; "+" is against the first case
of its group, a small one. start s: when the start screen showed; boot max: the longest frame before it; mean ms,
max ms: the frames of the start screen's first {} s; max cpu: the most processor time that the main thread took in
one of them; clip ms, clip cpu, clip max: the frames in which a clip plays, their mean, the main thread's processor
time in them, and the longest; shown s: when the medium first showed. Frames include drawing offscreen, and are
paced at 60 a second.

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
            // Used as a number, against strips the sign: "+start_s" reads "start_s" from the
            // differences. The JSON is const here, so the key has to exist, with null for a figure
            // that has no value.
            const auto& value = (against ? figures["against"] : figures)[column.m_figure.substr(against)];
            const bool shown = value.is_number() && (clip || !column.m_clip);
            out << fmt::format(" {:>8}", shown ? fmt::format(fmt::runtime(column.m_format), value.get<double>()) : "-");
        }
        if (!figures["kept"].get<bool>()) out << "  downloaded again, not kept";
        if (figures["shown_s"].is_null()) out << "  never shown";
        for (const auto& popUp : figures["pop_ups"]) {
            if (popUp != INTERSTITIAL) out << "  under " << popUp.get<std::string>();
        }
        out << '\n';
    }
}

} // namespace

void RunMediaBenchmark(const MediaSettings& settings, std::ostream& out) {
    const std::vector<MediaCase> cases = Chosen(settings.m_cases);
    if (!settings.m_shots.empty()) std::filesystem::create_directories(settings.m_shots);
    platform::LogInfo("making {} media", cases.size());
    const auto media = MakeMedia(cases, settings.m_clipSeconds);
    // Declared before the stands, so the folder is removed only after their servers are gone.
    const platform::TempDirectory root;

    std::vector<std::unique_ptr<Stand>> stands;
    for (const MediaCase& medium : cases) stands.push_back(std::make_unique<Stand>(medium, media, root.Path()));
    // The first starts measure nothing, so they run side by side.
    platform::LogInfo("keeping {} media", cases.size());
    RunOnThreads(stands.size(), KEEPERS, [&](size_t at) { stands[at]->Keep(); });

    nlohmann::ordered_json measured = nlohmann::ordered_json::array();
    std::map<std::string, nlohmann::ordered_json> byName;
    for (size_t at = 0; at < cases.size(); ++at) {
        platform::LogInfo("measuring {}", cases[at].m_name);
        // Done one at a time, so that the starts do not disturb each other's figures.
        nlohmann::ordered_json figures = stands[at]->Measure(settings);
        // A case that is its own baseline is compared with itself and gets zeros. Others need
        // theirs measured already, or at() throws.
        const nlohmann::ordered_json& baseline =
            cases[at].m_baseline == cases[at].m_name ? figures : byName.at(cases[at].m_baseline);
        nlohmann::ordered_json against;
        for (const char* name : COMPARED) {
            // Rounded to three decimals: 1.5 against 1.2 gives 0.3. get throws on null, so these
            // figures have to be numbers even where no clip plays.
            against[name] = std::round((figures[name].get<double>() - baseline[name].get<double>()) * 1000) / 1000;
        }
        figures["against"] = against;
        byName[cases[at].m_name] = figures;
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
