#pragma once

#include "app/command_line.h"
#include "engine/scene/world.h"
#include "platform/platform.h"

namespace app {

/// Everything that a run of the game starts from.
struct Settings {
    platform::PlatformSettings m_platform;
    engine::Screen m_screen;
};

/// The options that the game and its driver share.
class Options {
public:
    explicit Options(CommandLine& commandLine);

    /// Call it once the command line is read. Throws `platform::SetupError`, and changes nothing.
    Settings Resolve() const;

private:
    std::string m_dataDirectory;
    std::string m_configFile;
    std::string m_size;
    std::optional<uint64_t> m_seed;
};

} // namespace app
