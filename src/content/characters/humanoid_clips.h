#pragma once

#include "engine/animation/clip.h"

// Everything that the humanoid rig can do. The main weapon, and a bow, are in the left hand.
namespace content::clips {

/// What the hands are busy with.
enum class Grip { ONE_HANDED, TWO_HANDED, BOW };

/// One stride of a galloping horse, which its rider bounces to.
inline constexpr float GALLOP_SECONDS = 0.44f;

engine::Clip Idle(Grip grip);
engine::Clip Run(Grip grip);
engine::Clip Swing(Grip grip);
engine::Clip Leap(Grip grip);
engine::Clip Fall();
engine::Clip GetUp();
engine::Clip DropIn();
engine::Clip NewWeapon();
engine::Clip Cheer();
engine::Clip DrawBow();
engine::Clip LooseArrow();
engine::Clip SitOnHorse();
engine::Clip Ride();
engine::Clip SwingFromHorse();

} // namespace content::clips
