/*
 * Builds a mesh out of simple solids, each appended to the one before. A shape call makes a local
 * mesh and hands it to Add, by way of AddShape where facets may be wanted. Add places it with the
 * pose from At and Scaled, which serves one shape only, and colours it with the last Paint or
 * Tinted, which stays in force. Shapes need not care about winding, since AddTriangle takes it
 * from the normals, but those must point outwards. Build copies the result and measures its box,
 * so the builder can carry on afterwards.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace engine {
namespace {

// White at full tint is neutral: Add then gives the vertex exactly the builder's colour and tint.
uint32_t AddVertex(Mesh& shape, Vec3 position, Vec3 normal) {
    shape.m_vertices.push_back({position, normal, Vec3(1), 1});
    return static_cast<uint32_t>(shape.m_vertices.size() - 1);
}

/// Winds the triangle to agree with its vertices' normals, and drops one with no area.
void AddTriangle(Mesh& shape, uint32_t a, uint32_t b, uint32_t c) {
    const auto& v = shape.m_vertices;
    const Vec3 face = glm::cross(v[b].m_position - v[a].m_position, v[c].m_position - v[a].m_position);
    // Lathe relies on this: where a ring shrinks to a point on the axis, one triangle of each quad
    // has no area.
    if (LengthSquared(face) < 1e-14f) return;
    if (glm::dot(face, v[a].m_normal + v[b].m_normal + v[c].m_normal) < 0) std::swap(b, c);
    shape.m_indices.insert(shape.m_indices.end(), {a, b, c});
}

void AddQuad(Mesh& shape, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(shape, a, b, c);
    AddTriangle(shape, a, c, d);
}

void AddFace(Mesh& shape, const std::vector<Vec3>& corners, Vec3 normal) {
    const auto first = static_cast<uint32_t>(shape.m_vertices.size());
    for (const Vec3& corner : corners) AddVertex(shape, corner, normal);
    // A fan from the first corner, so the face must be convex. Four corners give (0, 1, 2) and (0,
    // 2, 3).
    for (uint32_t i = 2; i < corners.size(); ++i) AddTriangle(shape, first, first + i - 1, first + i);
}

// Gives each triangle three vertices of its own, as a shared vertex can hold only one normal. The
// normal comes from the winding, so the input must already be wound outwards.
Mesh WithFlatNormals(const Mesh& smooth) {
    Mesh flat;
    for (size_t i = 0; i < smooth.m_indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return smooth.m_vertices[smooth.m_indices[i + n]].m_position; };
        const Vec3 normal = glm::normalize(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
        for (size_t n = 0; n < 3; ++n) flat.m_indices.push_back(AddVertex(flat, corner(n), normal));
    }
    return flat;
}

/// Appends `steps` + 1 profile points on a circle; angles run from -90 at its bottom to 90 at its top.
void AddArc(std::vector<Vec2>& profile, Vec2 centre, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::radians(glm::mix(from, to, static_cast<float>(i) / steps));
        Vec2 point = centre + radius * Vec2(std::cos(angle), std::sin(angle));
        // The cosine of 90 degrees comes out as a tiny number, and Lathe tests for exactly 0 to
        // find the points on its axis.
        if (std::abs(point.x) < 1e-5f) point.x = 0;
        profile.push_back(point);
    }
}

// Positive when b points anticlockwise of a: (1, 0) and (0, 1) give 1.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Cuts ears off an anticlockwise outline; gives three indices a triangle.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<uint32_t> left(outline.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    // `left` holds the corners not yet cut off, and `misses` counts failures in a row. A whole
    // round without an ear ends the loop, so an outline that crosses itself yields too few
    // triangles instead of hanging. A square is cut into (3, 0, 1) and then (1, 2, 3).
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); ++at) {
        at %= left.size();
        const uint32_t a = left[(at + left.size() - 1) % left.size()], b = left[at], c = left[(at + 1) % left.size()];
        const auto inside = [&](uint32_t p) {
            const auto leftOf = [&](uint32_t from, uint32_t to) {
                return Cross(outline[to] - outline[from], outline[p] - outline[from]) >= 0;
            };
            return p != a && p != b && p != c && leftOf(a, b) && leftOf(b, c) && leftOf(c, a);
        };
        // A corner is no ear if it bends inwards or if another remaining corner lies in its
        // triangle or on its border. A straight corner passes; AddTriangle later drops its empty
        // triangle.
        if (Cross(outline[b] - outline[a], outline[c] - outline[b]) < 0 || std::ranges::any_of(left, inside)) {
            ++misses;
            continue;
        }
        triangles.insert(triangles.end(), {a, b, c});
        left.erase(left.begin() + static_cast<ptrdiff_t>(at));
        misses = 0;
    }
    return triangles;
}

} // namespace

MeshBuilder& MeshBuilder::Paint(Colour colour) {
    m_colour = colour;
    // A tint of 0 keeps the material's colour from changing what is painted.
    m_tint = 0;
    return *this;
}

MeshBuilder& MeshBuilder::Tinted(float shade) {
    m_colour = Vec3(shade);
    m_tint = 1;
    return *this;
}

MeshBuilder& MeshBuilder::Faceted(bool faceted) {
    m_faceted = faceted;
    return *this;
}

MeshBuilder& MeshBuilder::At(Vec3 position, Quat rotation) {
    m_next.m_position = position;
    m_next.m_rotation = rotation;
    return *this;
}

MeshBuilder& MeshBuilder::Scaled(Vec3 scale) {
    m_next.m_scale = scale;
    return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 size) {
    const Vec2 half = Vec2(size) / 2.0f;
    return Extrude({-half, {half.x, -half.y}, half, {-half.x, half.y}}, size.z);
}

MeshBuilder& MeshBuilder::RoundedBox(Vec3 size, float radius) {
    // Each corner has one vertex for each of its three faces. Bit n of a corner's number is its side on axis n.
    Mesh shape;
    // A radius over half the size would otherwise push the inner box inside out.
    const Vec3 inner = glm::max(size / 2.0f - radius, 0.0f);
    for (uint32_t corner = 0; corner < 8; ++corner) {
        const Vec3 side = Vec3(corner & 1, (corner >> 1) & 1, corner >> 2) * 2.0f - 1.0f;
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 position = inner * side, normal(0);
            // The vertex reaches the full size along its own face's axis and is inset on the other
            // two. For size 2 and radius 0.25, corner 7 has its x vertex at (1, 0.75, 0.75).
            position[axis] = side[axis] * size[axis] / 2;
            normal[axis] = side[axis];
            AddVertex(shape, position, normal);
        }
        AddTriangle(shape, corner * 3, corner * 3 + 1, corner * 3 + 2);
    }
    for (uint32_t axis = 0; axis < 3; ++axis) {
        const uint32_t u = (axis + 1) % 3, v = (axis + 2) % 3;
        // A vertex's number is corner * 3 + axis, so crossing the box along axis n adds 3 << n.
        // For axis 0 the steps are 3, 6 and 12, and the low x face is 0, 6, 18, 12.
        const uint32_t along = 3u << axis, acrossU = 3u << u, acrossV = 3u << v;
        for (const uint32_t face : {axis, axis + along}) {
            AddQuad(shape, face, face + acrossU, face + acrossU + acrossV, face + acrossV);
        }
        // The four edges parallel to `axis`. Each strip joins vertices with the normals of two
        // neighbouring faces, so one flat quad shades as if it were round.
        for (const uint32_t edge : {0u, acrossU, acrossV, acrossU + acrossV}) {
            AddQuad(shape, edge + u, edge + v, edge + along + v, edge + along + u);
        }
    }
    return AddShape(shape);
}

MeshBuilder& MeshBuilder::Sphere(float radius, int sides, int rings) {
    std::vector<Vec2> profile;
    AddArc(profile, {}, radius, -90, 90, rings);
    return Lathe(profile, sides);
}

MeshBuilder& MeshBuilder::Dome(float radius, int sides, int rings) {
    std::vector<Vec2> profile;
    AddArc(profile, {}, radius, 0, 90, rings);
    return Lathe(profile, sides);
}

MeshBuilder& MeshBuilder::Capsule(float radius, float height, int sides, int rings) {
    // Keeps the two arcs' widest points apart, so the profile has no zero step between them. A
    // height of no more than twice the radius therefore gives almost a sphere.
    const float reach = std::max(height / 2 - radius, 1e-3f);
    std::vector<Vec2> profile;
    AddArc(profile, {0, -reach}, radius, -90, 0, rings);
    AddArc(profile, {0, reach}, radius, 0, 90, rings);
    return Lathe(profile, sides);
}

MeshBuilder& MeshBuilder::Taper(float bottomRadius, float topRadius, float height, int sides) {
    const Vec2 bottom(bottomRadius, -height / 2), top(topRadius, height / 2);
    // Each rim point is listed twice, so one copy takes the normal of the cap and the other that
    // of the side, and the rim stays sharp.
    return Lathe({{0, bottom.y}, bottom, bottom, top, top, {0, top.y}}, sides);
}

MeshBuilder& MeshBuilder::Rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    // Uses a builder of its own, because At on this one would overwrite the pose meant for the
    // whole rod. The quarter turn lays Taper's upright axis along the forward axis, which
    // LookRotation then aims at `to`.
    const Mesh rod = MeshBuilder()
                         .At((from + to) / 2.0f, LookRotation(to - from) * Euler(90, 0, 0))
                         .Taper(fromRadius, toRadius, glm::distance(from, to), sides)
                         .m_mesh;
    return AddShape(rod);
}

MeshBuilder& MeshBuilder::Torus(float radius, float tubeRadius, int sides, int tubeSides) {
    std::vector<Vec2> profile;
    AddArc(profile, {radius, 0}, tubeRadius, -180, 180, tubeSides);
    return Lathe(profile, sides);
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides) {
    const auto outwards = [&](size_t from, size_t to) {
        const Vec2 along = profile[to] - profile[from];
        // The right-hand side of the step, so an upward step (0, 1) faces (1, 0), away from the
        // axis. A profile must run from bottom to top along its outside, or the shape turns inside
        // out.
        return Normalised({along.y, -along.x, 0});
    };
    Mesh shape;
    const auto ring = static_cast<uint32_t>(sides);
    for (size_t i = 0; i < profile.size(); ++i) {
        const size_t last = profile.size() - 1;
        // Averages the steps before and after the point. At either end one of them has no length,
        // and the other alone decides.
        Vec3 normal = Normalised(outwards(i == 0 ? 0 : i - 1, i) + outwards(i, std::min(i + 1, last)));
        // A blunt end shades as one point; a sharp one keeps the normals of its sides.
        if (profile[i].x == 0 && std::abs(normal.y) > 0.8f) normal = UP * glm::sign(normal.y);
        for (int side = 0; side < sides; ++side) {
            // The half step turns flat sides to the axes: with 4 sides the corners stand at 45,
            // 135, 225 and 315 degrees.
            const float angle = 2 * PI * (side + 0.5f) / sides;
            const Vec3 out(std::sin(angle), 0, std::cos(angle));
            AddVertex(shape, out * profile[i].x + UP * profile[i].y, out * normal.x + UP * normal.y);
        }
    }
    for (uint32_t row = 0; row + ring < shape.m_vertices.size(); row += ring) {
        for (uint32_t side = 0; side < ring; ++side) {
            // The last side joins up with the first vertex of the same ring.
            const uint32_t next = (side + 1) % ring;
            AddQuad(shape, row + side, row + next, row + ring + next, row + ring + side);
        }
    }
    return AddShape(shape);
}

MeshBuilder& MeshBuilder::Extrude(std::vector<Vec2> outline, float depth) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    // The sum is twice the signed area, -2 for a clockwise unit square. Triangulate and the side
    // normals below both need an anticlockwise outline.
    if (area < 0) std::ranges::reverse(outline);

    Mesh shape;
    const float half = depth / 2;
    const std::vector<uint32_t> cap = Triangulate(outline);
    for (const float side : {-1.0f, 1.0f}) {
        const auto first = static_cast<uint32_t>(shape.m_vertices.size());
        for (const Vec2& point : outline) AddVertex(shape, {point, side * half}, FORWARD * side);
        for (size_t i = 0; i < cap.size(); i += 3) {
            AddTriangle(shape, first + cap[i], first + cap[i + 1], first + cap[i + 2]);
        }
    }
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // The right-hand side of an edge is the outside of an anticlockwise outline: a bottom edge
        // running towards +x faces down.
        AddFace(shape, {{a, -half}, {b, -half}, {b, half}, {a, half}}, Normalised({b.y - a.y, a.x - b.x, 0}));
    }
    // Every face already has its own vertices and a flat normal, so faceting would change nothing.
    return Add(shape);
}

MeshBuilder& MeshBuilder::Disc(float radius, int sides) {
    std::vector<Vec3> corners;
    corners.reserve(sides);
    for (int i = 0; i < sides; ++i) corners.push_back(Euler(0, 360.0f * i / sides, 0) * FORWARD * radius);
    return Polygon(corners);
}

MeshBuilder& MeshBuilder::Polygon(const std::vector<Vec3>& corners) {
    // Adding up the fan's cross products weights each triangle by its area, so corners in a
    // straight line or slightly off the plane do no harm. Listing the corners in reverse turns the
    // face over.
    Vec3 normal(0);
    for (size_t i = 2; i < corners.size(); ++i) {
        normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    Mesh shape;
    AddFace(shape, corners, Normalised(normal));
    return Add(shape);
}

MeshBuilder& MeshBuilder::AddShape(const Mesh& shape) {
    return m_faceted ? Add(WithFlatNormals(shape)) : Add(shape);
}

MeshBuilder& MeshBuilder::Add(const Mesh& mesh) {
    // Taking the pose also resets it, so the next shape starts unplaced and unscaled.
    const Transform pose = std::exchange(m_next, {});
    const auto first = static_cast<uint32_t>(m_mesh.m_vertices.size());
    for (Mesh::Vertex vertex : mesh.m_vertices) {
        vertex.m_position = pose.Apply(vertex.m_position);
        // Dividing by the scale keeps normals at right angles to unevenly scaled surfaces, and
        // flips them on a mirrored axis.
        vertex.m_normal = Normalised(pose.m_rotation * (vertex.m_normal / pose.m_scale));
        // Only the tinted share takes the builder's colour: at tint 0.5 a colour of 0.2 multiplies
        // by 0.6. Parts of an added mesh that were painted, with tint 0, stay as they are.
        vertex.m_colour *= glm::mix(Vec3(1), m_colour, vertex.m_tint);
        vertex.m_tint *= m_tint;
        m_mesh.m_vertices.push_back(vertex);
    }
    const size_t firstIndex = m_mesh.m_indices.size();
    for (const uint32_t index : mesh.m_indices) m_mesh.m_indices.push_back(first + index);
    const bool mirrored = pose.m_scale.x * pose.m_scale.y * pose.m_scale.z < 0;
    // An odd number of negative scales turns the winding inside out. Reversing the new indices
    // flips each triangle back: 0, 1, 2, 3, 4, 5 becomes 5, 4, 3, 2, 1, 0. Indices of earlier
    // shapes are left alone.
    if (mirrored) std::reverse(m_mesh.m_indices.begin() + static_cast<ptrdiff_t>(firstIndex), m_mesh.m_indices.end());
    return *this;
}

MeshPtr MeshBuilder::Build() const {
    auto mesh = std::make_shared<Mesh>(m_mesh);
    // Starting from a real vertex keeps the origin out of the box of a mesh that lies away from
    // it. An empty mesh keeps a box of zeros.
    if (!mesh->m_vertices.empty()) mesh->m_min = mesh->m_max = mesh->m_vertices[0].m_position;
    for (const Mesh::Vertex& vertex : mesh->m_vertices) {
        mesh->m_min = glm::min(mesh->m_min, vertex.m_position);
        mesh->m_max = glm::max(mesh->m_max, vertex.m_position);
    }
    return mesh;
}

} // namespace engine
