#pragma once

#include <string_view>
#include <vector>

#include "content/sounds/impact_sounds.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace content {

struct WeaponModel {
    /// What the settings and the levels call it.
    std::string_view m_id;
    /// Upright, with its grip at the origin and its edge towards +x. The material's colour gives the team.
    engine::MeshPtr m_mesh;
    /// How the mesh is turned in a fist.
    engine::Quat m_inHand;
    Impact m_impact;
};

/// From the weakest to the strongest, then the bow.
const std::vector<WeaponModel>& WeaponModels();

/// Shows the weapon as a child of `hand`, and gives that child.
engine::Object& AddWeaponMesh(engine::Object& hand, const WeaponModel& model);
/// An archer's bow, which is part of its outfit and never swapped.
engine::Object& AddBow(engine::Object& hand);

} // namespace content
