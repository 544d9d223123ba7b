#pragma once

#include <ctime>

namespace bench {

/// By that clock; by default, this thread's processor time, which other work on the machine disturbs least.
double Millis(clockid_t clock = CLOCK_THREAD_CPUTIME_ID);
/// The most memory that this process has held.
double PeakMegabytes();

} // namespace bench
