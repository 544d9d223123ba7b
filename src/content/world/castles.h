#pragma once

#include "content/world/theme.h"

namespace content {

enum class CastlePlan {
    /// Round towers under tall roofs.
    PALACE,
    /// Square towers with battlements.
    FORT
};

/// The middle of the gate is at the origin, and the castle lies behind it along +z.
void BuildCastle(engine::Object& root, const CastleStyle& style, CastlePlan plan);

} // namespace content
