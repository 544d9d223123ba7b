/*
 * Describes each formation as a cosmetic whose picture is drawn from the layout used in battle, so
 * picture and battle cannot drift apart. FormationCosmetics walks the table once, and Dots draws
 * one picture for each row.
 */
#include "content/rewards/formations.h"

#include "battle/teams/formations.h"
#include "content/palette.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_icon.h"

namespace content {
namespace {

struct Formation {
    // Must be an ID that FormationFromClientID knows, because Dots dereferences the result
    // unchecked.
    const char* m_clientID;
    const char* m_nameKey;
    /// The army that shows its shape best.
    int m_soldiers;
};

constexpr Formation FORMATIONS[] = {
    {"box", "Formations.Box", 12},
    {"arrow", "Formations.Arrow", 10},
    {"line_horizontal", "Formations.LineHorizontal", 5},
    {"wedge", "Formations.Wedge", 7},
    {"circle", "Formations.Circle", 9},
    {"triangle", "Formations.Triangle", 9},
    {"double_vertical", "Formations.DoubleVertical", 10},
    {"inverse_wedge", "Formations.InverseWedge", 8},
    {"line_vertical", "Formations.LineVertical", 5},
    {"inverse_triangle", "Formations.InverseTriangle", 12},
};

/// A dot wherever the real formation puts a soldier, with the enemy at the top.
engine::BitmapPtr Dots(const Formation& formation) {
    const FormationType type = *FormationFromClientID(formation.m_clientID);
    std::vector<engine::Vec3> dots;
    // Needs at least two soldiers: without a pair to measure, this would stay at the largest float
    // and so set the size of the dot.
    float closest = std::numeric_limits<float>::max();
    for (int member = 0; member < formation.m_soldiers; ++member) {
        const engine::Vec3 offset = FormationLayout().Offset(type, member, formation.m_soldiers);
        // The layout's z, towards the enemy, becomes the picture's y.
        const engine::Vec3 dot{offset.x, offset.z, 0};
        for (const engine::Vec3& other : dots) closest = std::min(closest, glm::distance(dot, other));
        dots.push_back(dot);
    }
    engine::MeshBuilder mesh;
    // Sizes the dots by the closest pair so that none touch: at a distance of 1 each is 0.84
    // across, which leaves a gap of 0.16.
    for (const engine::Vec3& dot : dots) mesh.At(dot).Sphere(0.42f * closest, 20, 10);
    return engine::DrawMeshIcon(*mesh.Build(), {.m_size = 256, .m_tint = palette::OURS, .m_outlineWidth = 5});
}

} // namespace

const std::vector<CosmeticData>& FormationCosmetics() {
    // Drawn on the first call and kept, so the returned reference stays valid and later calls cost
    // nothing.
    static const auto COSMETICS = [] {
        std::vector<CosmeticData> cosmetics;
        for (const Formation& formation : FORMATIONS) {
            cosmetics.push_back({formation.m_clientID, formation.m_nameKey, {}, Dots(formation)});
        }
        return cosmetics;
    }();
    return COSMETICS;
}

} // namespace content
