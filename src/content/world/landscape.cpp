/*
 * Dresses the world around the road. BuildBackground adds what a level has once: sky colours,
 * floor, hills and clouds. A Stretch dresses one chunk through calls that can be chained, and
 * draws from its own seeded generator, so both the seed and the order of calls shape the result.
 * Place and Scatter share the list of taken circles, so landmarks must be placed before props are
 * scattered, or the props will not avoid them.
 */
#include "content/world/landscape.h"

#include <algorithm>
#include <cmath>

#include "battle/layers.h"
#include "content/palette.h"
#include "content/world/props.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "game/levels/level_manager.h"

namespace content {
namespace {

using namespace engine;
using palette::Shade;

// Positions within a stretch run from minus this to plus this along z.
constexpr float HALF_LENGTH = LevelManager::s_chunkSize / 2;
constexpr float ROAD_HALF_WIDTH = 2.2f;
constexpr float CLEARING_RADIUS = 3.1f;
constexpr float BORDER_X = 10.5f;
constexpr float BORDER_LENGTH = 5;
constexpr float SCATTER_WIDTH = 17;
constexpr float PROP_RADIUS = 1.5f;

// The ground's layers lie just under the floor that everything stands on.
constexpr float GROUND_Y = -0.07f;
// The topmost flecks on the road lie seven layers above GROUND_Y, which is exactly 0. One more
// layer would rise above the floor that things stand on.
constexpr float LAYER = 0.01f;

// The metres beyond which things are not missed. Props thin out from the back row to the front one.
constexpr float TUFT_DISTANCE = 60;
constexpr float BORDER_DISTANCE = 105;
constexpr float BACK_ROW_DISTANCE = 70;
constexpr float FRONT_ROW_DISTANCE = 165;
constexpr float CLOUD_DISTANCE = 320;
// The floor and the hills run from behind the camp to far past the level's castle: to at least `WORLD_END`, which
// the shipped levels were laid out with, and for a longer level `PAST_THE_END` beyond its end chunk.
constexpr float WORLD_START = -160;
constexpr float WORLD_END = 560;
constexpr float PAST_THE_END = 250;

MeshRenderer& AddProp(Object& parent, const Prop& prop, platform::Random& random, Vec3 position, float size) {
    Object& object = parent.AddChild("Prop", position, Euler(0, random.Range(0.0f, 360.0f), 0));
    object.SetLocalScale(Vec3(size));
    return object.Add<MeshRenderer>(prop.m_mesh, random.Pick(prop.m_tints));
}

// The hill's mesh has a radius of about 1, so the radius serves as its scale.
void AddHill(Object& parent, const Theme& theme, platform::Random& random, Vec3 position, float radius) {
    AddProp(parent, theme.m_hill, random, position + UP * GROUND_Y, radius).m_castsShadow = false;
}

MeshRenderer& AddFlat(Object& object, const MeshBuilder& mesh) {
    auto& renderer = object.Add<MeshRenderer>(mesh.Build());
    renderer.m_castsShadow = false;
    return renderer;
}

/// Keeps the clouds out of reach, however far or high the camera goes.
class CentredOnCamera : public Component {
    void OnLateFrame() override {
        // Copies the position but not the rotation, so the clouds keep their headings while the
        // camera turns. Without a main camera the sky stays where it was.
        if (const Camera* camera = Camera::Main()) Owner().SetPosition(camera->Owner().Position());
    }
};

void AddClouds(Object& root, platform::Random& random) {
    MeshBuilder puffs;
    // The three numbers are the sideways offset, the offset in depth and the size. The second goes
    // to z, not to height.
    for (const Vec3& puff :
         {Vec3(0, 0, 1), Vec3(1.15f, 0.2f, 0.68f), Vec3(-1.1f, -0.2f, 0.6f), Vec3(1.85f, 0, 0.36f)}) {
        puffs.At({puff.x, 0, puff.y}).Scaled(Vec3(1, 0.8f, 0.6f) * puff.z);
        puffs.Lathe({{0, -0.1f}, {1, 0}, {0.87f, 0.5f}, {0.5f, 0.87f}, {0, 1}});
    }
    const MeshPtr mesh = puffs.Build();
    Object& sky = root.AddChild("Sky");
    sky.Add<CentredOnCamera>();
    for (float yaw = 0; yaw < 360; yaw += 7.5f) {
        // Higher clouds are nearer, and so look larger.
        const float height = random.Value();
        // Squaring the height crowds clouds near the horizon: 0.5 pitches one up by 10.25 degrees,
        // and the highest reach 26.
        const Quat heading = Euler(0, yaw, 0);
        Object& cloud =
            sky.AddChild("Cloud", heading * Euler(-5 - 21 * height * height, 0, 0) * FORWARD * CLOUD_DISTANCE, heading);
        cloud.SetLocalScale(Vec3(random.Range(6.0f, 9.0f) + 7 * height));
        auto& renderer = cloud.Add<MeshRenderer>(mesh);
        renderer.m_material.m_unlit = true;
        renderer.m_castsShadow = false;
    }
}

/// Half the road's width, which wanders but is the same at both ends of every stretch.
float RoadEdge(float z, float side, bool clearing) {
    // The phase runs from -PI to PI over a stretch, and 3 and 7 are whole numbers, so both waves
    // end where they began and neighbouring chunks join. A fractional factor would break the seam.
    // Passing a different side shifts the waves, so the two edges do not mirror each other.
    const float phase = PI * z / HALF_LENGTH;
    const float edge = ROAD_HALF_WIDTH + 0.16f * std::sin(3 * phase + side) + 0.09f * std::sin(7 * phase - 2 * side);
    // The clearing adds 0.9 at z = 0 and fades to about 0.02 at 10 m. It has to be close to
    // nothing at the ends, or the road would jump where it meets the next chunk.
    return edge + (clearing ? (CLEARING_RADIUS - ROAD_HALF_WIDTH) * std::exp(-z * z / 26) : 0);
}

/// A band along the stretch, between the two x that `across` gives for each z.
void AddBand(MeshBuilder& mesh, float y, const std::function<Vec2(float z)>& across) {
    constexpr float STEP = 1;
    // Goes in steps of 1 m, so the band ends exactly on the chunk's edge when its half length is a
    // whole number.
    for (float z = -HALF_LENGTH; z < HALF_LENGTH; z += STEP) {
        const Vec2 near = across(z), far = across(z + STEP);
        // The smaller x must come first in what `across` returns, because the order of the corners
        // decides which way the strip faces.
        mesh.Polygon({{near.x, y, z}, {far.x, y, z + STEP}, {far.y, y, z + STEP}, {near.y, y, z}});
    }
}

} // namespace

void BuildBackground(Object& root, const Theme& theme, float levelEnd) {
    auto& environment = World::Get().Use<Environment>();
    environment.m_skyColour = theme.m_sky;
    environment.m_horizonColour = theme.m_horizon;

    // A level that ends at 400 gets a world up to 650, while one that ends at 300 keeps the
    // minimum of 560.
    const float worldEnd = std::max(WORLD_END, levelEnd + PAST_THE_END);
    const float length = worldEnd - WORLD_START;
    Object& floor = root.AddChild("Floor", {0, 0, WORLD_START + length / 2});
    floor.SetLayer(Layer::FLOOR);
    // The box is 4 thick and centred 2 below the origin, which puts its top at y = 0. The visible
    // ground lies slightly lower.
    floor.Add<Collider>(Shape::Box({200, 4, length}, {0, -2, 0}));
    // The disc's radius is the floor's full length, twice what its centre needs, so the ground
    // reaches well past both ends of the collider.
    AddFlat(floor, MeshBuilder().Paint(theme.m_ground).At(UP * GROUND_Y).Disc(length, 6));

    // A fixed seed, so rebuilding the same level gives the same hills and clouds.
    platform::Random random(1);
    for (float z = WORLD_START; z < worldEnd; z += 26) {
        for (const float side : {-1.0f, 1.0f}) {
            const float radius = random.Range(15.0f, 25.0f);
            // The radius is added to the distance, so even the largest hill keeps its foot at
            // least 27 m from the road's middle. The two sides are staggered by 12 m in z.
            AddHill(root, theme, random, {side * (radius + random.Range(27.0f, 38.0f)), 0, z + side * 6}, radius);
        }
    }
    AddClouds(root, random);
}

void AddSkyline(Object& parent, const Theme& theme, float z) {
    platform::Random random(2);
    for (const float x : {-42.0f, -17.0f, 14.0f, 40.0f}) {
        const float radius = random.Range(22.0f, 30.0f);
        // Pushes the centre away from the origin by the hill's radius, so its near foot stays at
        // z: for z = 100 and a radius of 25 the centre is at 125, for z = -100 at -125.
        AddHill(parent, theme, random, {x, 0, z + std::copysign(radius, z)}, radius);
    }
}

// Each stretch has a generator of its own, so its scenery does not depend on what was drawn for
// others.
Stretch::Stretch(Object& object, const Theme& theme, uint64_t seed)
    : m_object(object), m_theme(theme), m_random(seed) {}

Stretch& Stretch::Ground(bool clearing) {
    // The range is a distance from the road's middle; a second draw decides which side of it.
    const auto anywhere = [&](float fromX, float toX) {
        const float x = m_random.Range(fromX, toX);
        return Vec3(m_random.Value() < 0.5f ? x : -x, 0, m_random.Range(-HALF_LENGTH, HALF_LENGTH));
    };
    const auto anyTurn = [&] { return Euler(0, m_random.Range(0.0f, 360.0f), 0); };

    // From the top layer down, so that no pixel is shaded twice.
    MeshBuilder ground;
    for (int i = 0; i < 34; ++i) {
        const Vec3 place = anywhere(0, ROAD_HALF_WIDTH - 0.5f) + UP * (GROUND_Y + (6 + i % 2) * LAYER);
        ground.Paint(Shade(m_theme.m_road, i % 2 ? 1.06f : 0.92f)).At(place, anyTurn()).Scaled({1.4f, 1, 1});
        ground.Disc(m_random.Range(0.07f, 0.22f), 6);
    }
    for (const float side : {-1.0f, 1.0f}) {
        AddBand(ground.Paint(Shade(m_theme.m_road, 0.965f)), GROUND_Y + 5 * LAYER, [&](float z) {
            // Both ruts pass side 0 and no clearing to RoadEdge, so they stay parallel and do not
            // spread where the road widens. At z = 0 the right one runs from 0.8 to 1.2.
            const float rut = side * (RoadEdge(z, 0, false) - 1.2f);
            return Vec2(rut - 0.2f, rut + 0.2f);
        });
    }
    const auto road = [&](float margin) {
        // Captures by value because `margin` is gone by the time AddBand calls the function.
        return [=](float z) { return Vec2(-RoadEdge(z, -1, clearing) - margin, RoadEdge(z, 1, clearing) + margin); };
    };
    AddBand(ground.Paint(m_theme.m_road), GROUND_Y + 4 * LAYER, road(0));
    // The verge is a wider road one layer below the real one, so just 0.28 m of it shows on either
    // side.
    AddBand(ground.Paint(Shade(glm::mix(m_theme.m_road, m_theme.m_ground, 0.5f), 0.96f)), GROUND_Y + 3 * LAYER,
            road(0.28f));
    for (int i = 0; i < 20; ++i) {
        // Half of the patches stay within 10 m and the rest go out to 24. A large one may reach
        // the road, but lies in a lower layer and is hidden there.
        const Vec3 place = anywhere(3.5f, i < 10 ? 10 : 24) + UP * (GROUND_Y + (1 + i % 2) * LAYER);
        ground.Paint(m_theme.m_patches[i % 2]).At(place, anyTurn()).Scaled({1.5f, 1, 1});
        ground.Disc(m_random.Range(0.9f, 2.3f), 14);
    }
    AddFlat(m_object, ground);

    MeshBuilder tufts;
    for (int i = 0; i < 90; ++i) {
        // Most of them hug the road, where the camera looks.
        const Vec3 place = anywhere(ROAD_HALF_WIDTH, i % 3 ? 6.5f : 13);
        // Uses the same edge as the road's band, so tufts keep off it even where it wanders or
        // widens. A rejected place is not tried again, so there may be fewer than 90.
        if (std::abs(place.x) < RoadEdge(place.z, glm::sign(place.x), clearing) + 0.5f) continue;
        const Prop& tuft = m_random.Pick(m_theme.m_tufts);
        tufts.Paint(m_random.Pick(tuft.m_tints)).At(place, anyTurn());
        // The tufts are merged into one mesh, which saves an object apiece but means they share
        // one draw distance.
        tufts.Scaled(m_random.Range(0.8f, 1.3f)).Add(*tuft.m_mesh);
    }
    AddFlat(m_object, tufts).m_drawDistance = TUFT_DISTANCE;
    return *this;
}

Stretch& Stretch::Borders() {
    // Starts half a piece in, since a piece is centred on its post. A chunk 20 m long would get
    // posts at -7.5, -2.5, 2.5 and 7.5, with the ropes ending on its edges.
    for (float z = BORDER_LENGTH / 2 - HALF_LENGTH; z < HALF_LENGTH; z += BORDER_LENGTH) {
        for (const float x : {-BORDER_X, BORDER_X}) {
            m_object.AddChild("Border", {x, 0, z}).Add<MeshRenderer>(m_theme.m_border).m_drawDistance = BORDER_DISTANCE;
        }
    }
    return *this;
}

Stretch& Stretch::Place(const std::vector<Landmark>& landmarks) {
    for (const Landmark& landmark : landmarks) {
        const Vec3 position(landmark.m_place.x, 0, landmark.m_place.y);
        landmark.m_build(m_object.AddChild("Landmark", position, Euler(0, landmark.m_yaw, 0)));
        // Stored as x, z and radius, the form that Scatter tests against.
        m_taken.emplace_back(landmark.m_place, landmark.m_radius);
    }
    return *this;
}

Stretch& Stretch::Scatter(float clearance) {
    // The limit on tries ends the loop when the stretch is too crowded. With 18 props wanted, it
    // gives up after 72 tries and leaves fewer.
    for (int placed = 0, tries = 0; placed < m_theme.m_propCount && tries < 4 * m_theme.m_propCount; ++tries) {
        const float outwards = m_random.Value();
        // Squaring draws props towards the road: a draw of 0.5 lands 4.25 m beyond the clearance,
        // not 8.5. Tries alternate between the sides, and the ends keep 1 m free.
        const Vec2 place((clearance + outwards * outwards * SCATTER_WIDTH) * (tries % 2 ? 1 : -1),
                         m_random.Range(1 - HALF_LENGTH, HALF_LENGTH - 1));
        // Adds the new prop's own radius to the circle's, so two props stay 3 m apart, and a
        // landmark of radius 4.5 keeps them 6 m from its centre.
        const auto crowds = [&](Vec3 circle) { return glm::distance(Vec2(circle), place) < circle.z + PROP_RADIUS; };
        if (std::ranges::any_of(m_taken, crowds)) continue;
        const Prop& prop = m_random.Pick(m_theme.m_props);
        // The same draw sets the distance at which a prop is drawn: 165 m right at the clearance,
        // down to 70 m for the farthest.
        AddProp(m_object, prop, m_random, {place.x, 0, place.y}, m_random.Range(0.8f, 1.25f)).m_drawDistance =
            glm::mix(FRONT_ROW_DISTANCE, BACK_ROW_DISTANCE, outwards);
        // Recorded at once, so later props, also those of another call, avoid this one.
        m_taken.emplace_back(place, PROP_RADIUS);
        ++placed;
    }
    return *this;
}

} // namespace content
