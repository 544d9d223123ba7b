#pragma once

#include "content/world/theme.h"
#include "platform/random.h"

namespace content {

/// The sky, the light, and the floor and the hills along a level whose end chunk stands `levelEnd` metres on.
void BuildBackground(engine::Object& root, const Theme& theme, float levelEnd);

/// Dresses one 30 m stretch of the road, centred on its object. The same seed gives the same stretch.
class Stretch {
public:
    Stretch(engine::Object& object, const Theme& theme, uint64_t seed);

    /// The road, the mottled ground and the tufts on the verges. A `clearing` widens the road for a fight.
    Stretch& Ground(bool clearing);
    Stretch& Borders();
    Stretch& Place(const std::vector<Landmark>& landmarks);
    /// Scatters the theme's props at least `clearance` metres from the middle of the road, around the landmarks.
    Stretch& Scatter(float clearance);

private:
    engine::Object& m_object;
    const Theme& m_theme;
    platform::Random m_random;
    /// Circles of (x, z, radius).
    std::vector<engine::Vec3> m_taken;
};

/// Hills across the road, `z` metres from `parent`, that close the view.
void AddSkyline(engine::Object& parent, const Theme& theme, float z);

} // namespace content
