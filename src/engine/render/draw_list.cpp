/*
 * Gathers what the world's drawables submit into batches for one camera. The constructor works out
 * the eye, the side normals and the shadow range before it calls Submit, because the drawables
 * call back into the Add methods, which cull against them. Meshes are grouped by mesh into solid,
 * see-through and caster batches, while ribbons and blobs become loose triangles in one flat list.
 * Sorting comes last, once every drawable has submitted.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Shadows reach a multiple of the distance to the ground ahead, so close views get sharp ones.
constexpr float SHADOW_REACH = 2.6f;
constexpr float MIN_SHADOW_RANGE = 40;
constexpr float MAX_SHADOW_RANGE = 85;

constexpr float SETBACK_HEIGHT = 22;
// An eye at a height of 30 is 8 above the setback height, which adds 20 metres to the ranges.
constexpr float SETBACK_PER_METRE = 2.5f;

constexpr int BLOB_SIDES = 10;
constexpr float BLOB_LIFT = 0.05f;
const Colour BLOB_COLOUR{0.1f, 0.12f, 0.25f, 0.5f};

} // namespace

DrawList::DrawList(const Camera& camera, const Environment& environment)
    : m_environment(environment),
      m_eye(camera.Owner().Position()),
      m_forward(camera.Owner().Forward()),
      m_far(camera.m_far),
      m_setback(std::max(m_eye.y - SETBACK_HEIGHT, 0.0f) * SETBACK_PER_METRE) {
    const Vec2 tangents = camera.HalfTangents();
    const Vec3 right = camera.Owner().Right(), up = camera.Owner().Up();
    // For a point on the left edge, the forward and sideways parts cancel to 0. The normals are
    // not of unit length, which is enough since IsInView tests only their sign.
    m_sides = {m_forward * tangents.x + right, m_forward * tangents.x - right, m_forward * tangents.y + up,
               m_forward * tangents.y - up};
    if (environment.m_castShadows) {
        // An eye 10 metres up that looks 30 degrees down meets the ground 20 metres ahead, for a
        // range of 52. The floor of 0.01 covers level and upward views.
        const float toGround = m_eye.y / std::max(-m_forward.y, 0.01f);
        m_shadowRange = std::clamp(toGround * SHADOW_REACH, MIN_SHADOW_RANGE, MAX_SHADOW_RANGE + m_setback);
    }

    for (const Drawable* drawable : World::Get().Use<Drawables>().m_all) drawable->Submit(*this);
    // Sorting moves batches away from the places that m_indices holds, so a mesh added after this
    // could join the wrong batch.
    std::ranges::stable_sort(m_solid.m_batches, std::less(), &Batch::m_depth);
    std::ranges::stable_sort(m_seeThrough.m_batches, std::greater(), &Batch::m_depth);
}

void DrawList::Group::Add(const MeshPtr& mesh, const Instance& instance, float depth) {
    const auto [entry, isNew] = m_indices.try_emplace(mesh.get(), m_batches.size());
    if (isNew) m_batches.push_back({mesh});
    Batch& batch = m_batches[entry->second];
    batch.m_instances.push_back(instance);
    batch.m_depth = std::max(batch.m_depth, depth);
}

DrawList::Box DrawList::BoxAround(const Mesh& mesh, const Transform& pose) {
    const glm::mat3 axes = glm::mat3_cast(pose.m_rotation);
    const Vec3 half = (mesh.m_max - mesh.m_min) / 2.0f * glm::abs(pose.m_scale);
    // The half size of a world-aligned box round the turned one: a unit cube turned 45 degrees
    // about y gets about 0.71 in x and z, up from 0.5.
    return {pose.Apply((mesh.m_min + mesh.m_max) / 2.0f),
            glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z};
}

bool DrawList::IsInView(const Box& box, float range) const {
    // How far the box's farthest corner lies along the direction.
    const auto reachAlong = [&](Vec3 direction) {
        return glm::dot(box.m_centre - m_eye, direction) + glm::dot(box.m_half, glm::abs(direction));
    };
    // Backwards, the reach is minus the nearest depth: a box centred 50 metres ahead with a half
    // depth of 5 passes any range above 45.
    return reachAlong(-m_forward) > -range &&
           std::ranges::all_of(m_sides, [&](Vec3 side) { return reachAlong(side) > 0; });
}

void DrawList::AddMesh(const MeshPtr& mesh, const Transform& pose, const Material& material) {
    const Box box = BoxAround(*mesh, pose);
    // Fog hides lit things entirely before the far plane does.
    const float range = material.m_unlit ? m_far : std::min(m_far, m_environment.m_fogEnd + m_setback);
    if (material.m_colour.a <= 0 || !IsInView(box, range)) return;
    const float depth = glm::dot(box.m_centre - m_eye, m_forward) + glm::length(box.m_half);
    Group& group = material.m_colour.a < 1 ? m_seeThrough : m_solid;
    group.Add(mesh, {pose, material.m_colour, material.m_unlit ? 1.0f : 0.0f}, depth);
}

void DrawList::AddCaster(const MeshPtr& mesh, const Transform& pose) {
    if (!m_environment.m_castShadows) return;
    // A caster out of sight still counts when its shadow, which runs down to a height of 0, is in sight.
    const Box box = BoxAround(*mesh, pose);
    const Vec3 sun = m_environment.m_sunDirection;
    // The shadow of the box's top runs along the sun to height 0. With a top at 3 and a sun of
    // (0.8, -0.6, 0) that is (4, -3, 0); moving the centre by half of it and growing the box by
    // the same half covers both caster and shadow. The floor of 0.1 bounds the length under a low
    // sun.
    const Vec3 halfShadow = sun * std::max(box.m_centre.y + box.m_half.y, 0.0f) / std::max(-sun.y, 0.1f) / 2.0f;
    if (IsInView({box.m_centre + halfShadow, box.m_half + glm::abs(halfShadow)}, m_shadowRange)) {
        m_casters.Add(mesh, {pose}, 0);
    }
}

void DrawList::AddRibbon(std::span<const Vec3> points, const RibbonStyle& style) {
    std::array<FlatVertex, 2> last;
    // A single point has no direction, so fewer than two points add nothing.
    for (size_t i = 0; i < points.size() && points.size() > 1; ++i) {
        const float along = static_cast<float>(i) / (points.size() - 1);
        const Vec3 direction = points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1];
        const float width = glm::mix(style.m_startWidth, style.m_endWidth, along) *
                            (style.m_widthCurve.empty() ? 1 : Evaluate(style.m_widthCurve, along));
        // At right angles to both the ribbon and the line of sight, so the ribbon turns its flat
        // side to the eye.
        const Vec3 across = Normalised(glm::cross(direction, points[i] - m_eye)) * width / 2.0f;
        const Colour colour = glm::mix(style.m_startColour, style.m_endColour, along);
        const std::array<FlatVertex, 2> edge{{{points[i] - across, colour}, {points[i] + across, colour}}};
        if (i > 0) m_flat.insert(m_flat.end(), {last[0], last[1], edge[1], last[0], edge[1], edge[0]});
        last = edge;
    }
}

void DrawList::AddBlob(Vec3 centre, float radius) {
    if (m_environment.m_castShadows || !IsInView({centre, Vec3(radius)}, m_far)) return;
    centre.y += BLOB_LIFT;
    const auto rim = [&](int side) {
        const float angle = 2 * PI * side / BLOB_SIDES;
        const Vec3 outwards(std::sin(angle), 0, std::cos(angle));
        // The rim keeps the colour but has no alpha, so the spot fades evenly from its centre
        // outwards.
        return FlatVertex{centre + outwards * radius * 1.4f, Colour(Vec3(BLOB_COLOUR), 0)};
    };
    for (int side = 0; side < BLOB_SIDES; ++side) {
        m_flat.insert(m_flat.end(), {{centre, BLOB_COLOUR}, rim(side), rim(side + 1)});
    }
}

} // namespace engine
