#pragma once

#include <cstdint>

#include "drive/driver.h"

namespace drive {

/// Presses at random, mixed with the back key, pauses, lost connections, failing ads and clock jumps. Now and
/// then, and at the end, it plays on sensibly to the start screen, and fails if that cannot be reached.
void Monkey(Driver& driver, int presses, uint64_t seed);

} // namespace drive
