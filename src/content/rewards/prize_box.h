#pragma once

#include "engine/scene/object.h"

namespace content {

void BuildPrizeBox(engine::Object& root);
/// A `PrizeBoxKeyCell` for a row to place. It holds its key until it is told otherwise.
void BuildKeyCell(engine::Object& root);

} // namespace content
