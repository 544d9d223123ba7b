#pragma once

#include "platform/sdks/sdks.h"

namespace stand_ins {

/// Puts our own stand-in behind each outside service. A phone port installs the real ones instead.
void Install(platform::Sdks& sdks);

} // namespace stand_ins
