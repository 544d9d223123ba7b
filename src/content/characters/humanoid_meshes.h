#pragma once

#include "engine/render/mesh.h"

namespace content {

enum class Outfit { SOLDIER, ARCHER };
enum class Detail { FULL, SIMPLE };

/// What one bone of the rig wears, in that bone's space. The material's colour gives the team. Each mesh is round
/// about its joints, so the body shows no gaps however it is bent.
const engine::MeshPtr& BoneMesh(Outfit outfit, int bone, Detail detail);
/// The horns and gilded crest that a champion wears over his helmet, in the head's space.
const engine::MeshPtr& ChampionHorns();

} // namespace content
