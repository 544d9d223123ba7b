/*
 * Sets up what a test needs around the game: a log kept in memory, fixed settings and the way to
 * sibling programs.
 */
#include "support/sandbox.h"

#include <gtest/gtest.h>

#include <iostream>

#include "platform/log.h"

LogCapture::LogCapture() {
    platform::SetLogSink([this](std::string_view line) { m_text += line; });
}

LogCapture::~LogCapture() {
    // The sink holds `this`, so it must go before the text does.
    platform::SetLogSink(nullptr);
    if (testing::Test::HasFailure()) std::cerr << m_text;
}

platform::PlatformSettings TestSettings(const platform::Path& dataDirectory) {
    return {.m_dataDirectory = dataDirectory,
            .m_config = {.m_deviceId = "test-device", .m_language = "en", .m_region = "US", .m_memoryMb = 8192},
            .m_seed = 1,
            .m_clock = platform::Clock(platform::Clock::MachineEpochMillis())};
}

platform::Path ProgramPath(std::string_view name) {
    // From /build/tests/x this gives /build/bin/name.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin" / name;
}
