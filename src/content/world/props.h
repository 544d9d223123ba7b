#pragma once

#include "engine/render/mesh_builder.h"
#include "engine/scene/template.h"

// Scenery that more than one theme uses. It stands on y = 0, and its front faces -z.
namespace content {

/// The colour of the king and his flags.
inline const engine::Colour ROYAL = engine::Rgb(0x8E44D8);

/// A template that shows the mesh.
engine::Template Standing(const engine::MeshPtr& mesh, engine::Colour tint = engine::Colour(1));

// These take the material's colour.
engine::MeshPtr Boulder();
engine::MeshPtr Pebbles();
engine::MeshPtr GrassTuft();
engine::MeshPtr Tent();

engine::MeshPtr Supplies();
engine::MeshPtr Pond(engine::Colour water, engine::Colour shore);
engine::MeshPtr Cottage(engine::Colour walls, engine::Colour roof);

/// A pole of that height with a pennant that flutters.
void AddFlag(engine::Object& parent, engine::Vec3 foot, float height, engine::Colour colour);

} // namespace content
