/*
 * Declares the shared options and turns their raw text into settings. The constructor binds the
 * parser to this object's members, so it must stay in place until parsing is done; Resolve reads
 * them afterwards. Options left out keep the defaults.
 */
#include "app/options.h"

#include <fmt/format.h>

#include <charconv>
#include <random>

#include "core/utils/application.h"

namespace app {
namespace {

constexpr int MIN_SIDE = 64;
constexpr int MAX_SIDE = 4096;

glm::ivec2 ParseSize(std::string_view text) {
    const auto side = [&](std::string_view digits) {
        int pixels = 0;
        const char* end = digits.data() + digits.size();
        // An empty or overflowing number leaves the pixels at 0, which the lower limit refuses.
        // Trailing characters fail the end test, so "540x960x2" is refused because its second side
        // is "960x2".
        if (std::from_chars(digits.data(), end, pixels).ptr != end || pixels < MIN_SIDE || pixels > MAX_SIDE) {
            throw platform::SetupError(fmt::format("--size {}: must be WxH, each {} to {}", text, MIN_SIDE, MAX_SIDE));
        }
        return pixels;
    };
    const size_t cross = text.find('x');
    // Without an "x" the second side is empty and is refused with the same message, which quotes
    // the whole text.
    return {side(text.substr(0, cross)), side(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

} // namespace

Options::Options(CommandLine& commandLine) {
    commandLine.Option("--data-dir", m_dataDirectory, "DIR", "Where saves live (default $XDG_DATA_HOME/fraywork)");
    commandLine.Option("--config", m_configFile, "FILE", "A JSON file of back-end hosts, device facts and keys");
    commandLine.Option("--size", m_size, "WxH", "The screen in pixels (default 540x960)");
    commandLine.Option("--seed", m_seed, "Seeds all chance, so that the same input replays the same game");
    commandLine.Version(VXCore::Application::GetApplicationVersion());
}

Settings Options::Resolve() const {
    Settings settings;
    if (!m_size.empty()) settings.m_screen.m_size = ParseSize(m_size);
    if (!m_configFile.empty()) settings.m_platform.m_config = platform::LoadConfig(m_configFile);
    settings.m_platform.m_dataDirectory =
        m_dataDirectory.empty() ? platform::DataDirectory::Default() : platform::Path(m_dataDirectory);
    // The seed is optional rather than zero by default, so an explicit 0 is honoured. A random one
    // is drawn only when none was given.
    settings.m_platform.m_seed = m_seed ? *m_seed : std::random_device()();
    return settings;
}

} // namespace app
