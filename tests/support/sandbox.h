#pragma once

#include <string>

#include "platform/platform.h"
#include "platform/temp_directory.h"

using platform::TempDirectory;

/// Collects the log while it lives, and prints it if the test has failed.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    const std::string& Text() const { return m_text; }
    bool Contains(std::string_view text) const { return m_text.find(text) != std::string::npos; }

private:
    std::string m_text;
};

/// Seed 1, a simulated clock and a fixed device: English, region US, 8 GB, no back-end host.
platform::PlatformSettings TestSettings(const platform::Path& dataDirectory);

/// The path of one of the built programs, such as "fraywork-drive".
platform::Path ProgramPath(std::string_view name);
