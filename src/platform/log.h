#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace platform {

/// Writes one line to standard error, or to the sink when one is set.
void WriteLog(std::string_view level, std::string_view message);

/// Sends the log's lines to `sink` instead of standard error; an empty sink restores it.
void SetLogSink(std::function<void(std::string_view line)> sink);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog("info", fmt::format(format, std::forward<Args>(args)...));
}

/// For bad input and other trouble that the game falls back from.
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog("warning", fmt::format(format, std::forward<Args>(args)...));
}

} // namespace platform
