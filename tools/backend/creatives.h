#pragma once

#include <optional>

#include "backend/exchange.h"

namespace devserver {

/// The picture or clip of that name, such as "plufo_hop.png", "plufo_hop_banner.png" or "plufo_hop.mp4". They
/// advertise made-up games, and are painted when they are first asked for.
std::optional<Reply> Creative(const std::string& name);

} // namespace devserver
