#pragma once

#include <vector>

#include "engine/render/mesh.h"

namespace engine {

/// Joins low-poly shapes into one mesh. The paint and the shading hold until changed; `At` and `Scaled` place
/// the next shape only. Shapes are centred on their origin with y as their axis, unless they say otherwise.
///
///     MeshBuilder().Paint(BARK).At({0, 1, 0}).Cylinder(0.2f, 2).Paint(LEAF).At({0, 3, 0}).Sphere(1.4f).Build();
class MeshBuilder {
public:
    /// A fixed colour.
    MeshBuilder& Paint(Colour colour);
    /// The material's colour, darkened by a `shade` below 1. This is the first paint.
    MeshBuilder& Tinted(float shade = 1);
    /// Whether round shapes show their facets. They start smooth.
    MeshBuilder& Faceted(bool faceted = true);
    MeshBuilder& At(Vec3 position, Quat rotation = NO_ROTATION);
    MeshBuilder& Scaled(Vec3 scale);
    MeshBuilder& Scaled(float scale) { return Scaled(Vec3(scale)); }

    /// 12 triangles.
    MeshBuilder& Box(Vec3 size);
    /// A box whose edges are cut back by `radius`; 44 triangles.
    MeshBuilder& RoundedBox(Vec3 size, float radius);
    /// 2 x sides x (rings - 1) triangles.
    MeshBuilder& Sphere(float radius, int sides = 8, int rings = 5);
    /// The upper half of a sphere, open below; sides x (2 x rings - 1) triangles.
    MeshBuilder& Dome(float radius, int sides = 8, int rings = 3);
    /// `height` includes the two ends, of `rings` each; 4 x sides x rings triangles.
    MeshBuilder& Capsule(float radius, float height, int sides = 6, int rings = 2);
    MeshBuilder& Cylinder(float radius, float height, int sides = 8) { return Taper(radius, radius, height, sides); }
    MeshBuilder& Cone(float radius, float height, int sides = 8) { return Taper(radius, 0, height, sides); }
    /// A closed cylinder whose ends differ.
    MeshBuilder& Taper(float bottomRadius, float topRadius, float height, int sides = 8);
    /// A taper from one point to another.
    MeshBuilder& Rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 6);
    /// A ring that lies flat.
    MeshBuilder& Torus(float radius, float tubeRadius, int sides = 10, int tubeSides = 5);
    /// Spins (radius, y) points, listed from the bottom up, about y. A radius of 0 closes an end, and a point
    /// given twice makes a crease.
    MeshBuilder& Lathe(const std::vector<Vec2>& profile, int sides = 8);
    /// An (x, y) outline that does not cross itself, `depth` thick along z.
    MeshBuilder& Extrude(std::vector<Vec2> outline, float depth);
    /// A circle that faces up.
    MeshBuilder& Disc(float radius, int sides = 12);
    /// A flat convex face, seen from the side on which its corners run clockwise.
    MeshBuilder& Polygon(const std::vector<Vec3>& corners);
    /// Another mesh in its own colours; its tinted vertices take the current paint.
    MeshBuilder& Add(const Mesh& mesh);

    int TriangleCount() const { return m_mesh.TriangleCount(); }
    MeshPtr Build() const;

private:
    /// Paints, places and appends a shape whose vertices are white and tinted.
    MeshBuilder& AddShape(const Mesh& shape);

    Mesh m_mesh;
    Transform m_next;
    Vec3 m_colour{1};
    float m_tint = 1;
    bool m_faceted = false;
};

} // namespace engine
