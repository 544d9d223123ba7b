#pragma once

class btCollisionDispatcher;

namespace engine {

/// Gives capsules a direct test against boxes. Nearly every contact of a battle is a body part on the floor, and
/// the general convex search is slow there and finds only one of the two points that a lying capsule needs.
void RegisterCapsuleOnBox(btCollisionDispatcher& dispatcher);

} // namespace engine
