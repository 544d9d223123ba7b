#pragma once

#include "engine/scene/object.h"

namespace content {

/// The `WeaponManager`, with every weapon in its list.
void BuildWeaponManager(engine::Object& root);
void BuildArrow(engine::Object& root);

} // namespace content
