#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace ColliderExtension {

/// About the collider's object, within its radius times the object's local x scale.
engine::Vec3 RandomPointInSphere(const engine::Collider& sphere);
engine::Vec3 RandomPointInBounds(const engine::Bounds& bounds);

} // namespace ColliderExtension

namespace CollisionHelper {

/// Whether the target's collider penetrates that of an object nearer than `distance`. True for a target with none.
bool DoesIntersectWithOtherSpawnedObjects(const engine::Object& target,
                                          const std::vector<engine::Ref<engine::Object>>& objectsToCheck,
                                          float distance);

} // namespace CollisionHelper
