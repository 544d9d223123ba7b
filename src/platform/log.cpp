/*
 * Writes log lines under one mutex that also guards the sink, so lines from different threads come
 * out one at a time.
 */
#include "platform/log.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {

std::mutex s_mutex;
std::function<void(std::string_view)> s_sink;

} // namespace

void WriteLog(std::string_view level, std::string_view message) {
    const std::string line = fmt::format("{}: {}\n", level, message);
    const std::scoped_lock lock(s_mutex);
    // The sink runs with the lock held, so it must not log or call `SetLogSink` itself.
    if (s_sink) return s_sink(line);
    std::fputs(line.c_str(), stderr);
}

void SetLogSink(std::function<void(std::string_view)> sink) {
    const std::scoped_lock lock(s_mutex);
    s_sink = std::move(sink);
}

} // namespace platform
