/*
 * Reads a POSIX clock and this process's resource usage.
 */
#include "bench/measure.h"

#include <sys/resource.h>

namespace bench {

double Millis(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in kilobytes: 204800 becomes 200.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace bench
