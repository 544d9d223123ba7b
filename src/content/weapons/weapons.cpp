/*
 * Turns the weapon table and the arrow into scene objects for the battle code. The first call of
 * BuildWeaponManager makes a list entry for each model, with its id, icon, impact sounds and a
 * callback. A weapon's own components are added when that callback runs on a root, not when the
 * list is made. BuildArrow works directly on the root it gets.
 */
#include "content/weapons/weapons.h"

#include "battle/agents/flock_agent_pawn.h"
#include "battle/feedback/team_color_picker.h"
#include "battle/layers.h"
#include "battle/units/arrow.h"
#include "battle/weapons/weapon.h"
#include "battle/weapons/weapon_manager.h"
#include "content/palette.h"
#include "content/weapons/weapon_models.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_icon.h"

namespace content {
namespace {

using namespace engine;

void BuildWeapon(Object& root, const WeaponModel& model) {
    root.m_tag = FlockAgentPawn::WEAPON_TAG;
    root.SetLayer(Layer::WEAPON);
    root.Add<RigidBody>();
    auto& weapon = root.Add<Weapon>();
    // The box is 0.9 long and centred 0.3 ahead, so it covers z from -0.15 behind the grip to 0.75
    // in front.
    weapon.m_colliders = {root.Add<Collider>(Shape::Box({0.15f, 0.15f, 0.9f}, FORWARD * 0.3f))};
    weapon.m_attachPoints = {root.Add<Joint>()};
    weapon.m_renderer = AddWeaponMesh(root, model).Get<MeshRenderer>();
}

BitmapPtr DrawIcon(const WeaponModel& model) {
    // Long things lie across the square.
    const Vec3 size = model.m_mesh->m_max - model.m_mesh->m_min;
    // A mesh 0.4 wide and 1.2 high passes the test, as 1.2 > 0.6, and leans by 40 degrees; one 1
    // wide and 1.2 high leans by 12.
    const Quat turn = Euler(0, 0, size.y > 1.5f * size.x ? -40 : -12) * Euler(0, -20, 0);
    return DrawMeshIcon(*model.m_mesh, {.m_rotation = turn, .m_tint = palette::OURS, .m_outlineWidth = 6});
}

/// Its tip points down, a little below the origin.
MeshPtr ArrowMesh() {
    MeshBuilder mesh;
    mesh.Paint(palette::WOOD).Rod({}, UP * 0.8f, 0.03f, 0.03f, 4);
    mesh.Paint(palette::STEEL).Rod({}, UP * -0.22f, 0.085f, 0, 4).Tinted();
    const std::vector<Vec2> flights{{0, 0.5f},  {0.13f, 0.65f},  {0.13f, 0.88f},
                                    {0, 0.79f}, {-0.13f, 0.88f}, {-0.13f, 0.65f}};
    // The same flat outline is extruded twice, a quarter turn apart, which makes a cross of
    // flights around the shaft.
    for (const float yaw : {0.0f, 90.0f}) mesh.At({}, Euler(0, yaw, 0)).Extrude(flights, 0.02f);
    return mesh.Build();
}

} // namespace

void BuildWeaponManager(Object& root) {
    // Built once, because drawing the icons is work that need not be repeated. The callback keeps
    // a reference to its model, so the table behind WeaponModels has to stay in place.
    static const std::vector<WeaponScriptable::WeaponData> weapons = [] {
        std::vector<WeaponScriptable::WeaponData> all;
        for (const WeaponModel& model : WeaponModels()) {
            all.push_back({.clientID = std::string(model.m_id),
                           .weaponObject = [&model](Object& weapon) { BuildWeapon(weapon, model); },
                           .weaponSprite = DrawIcon(model),
                           .audioClipImpacts = ImpactSounds(model.m_impact)});
        }
        return all;
    }();
    auto& manager = root.Add<WeaponManager>();
    // Each manager gets its own copy of an entry, so changing one leaves the static list as it
    // was.
    for (const auto& weapon : weapons) manager.Add(std::make_shared<WeaponScriptable::WeaponData>(weapon));
}

void BuildArrow(Object& root) {
    static const MeshPtr mesh = ArrowMesh();
    root.SetLayer(Layer::ARROW);
    auto& colours = root.Add<TeamColorPicker>();
    colours.m_renderers = {root.Add<MeshRenderer>(mesh)};
    colours.m_friendlyColor = palette::OURS;
    colours.m_enemyColor = palette::THEIRS;

    auto& arrow = root.Add<Arrow>();
    arrow.m_teamColorPicker = colours;
    arrow.m_collider = root.Add<Collider>(Shape::Sphere(0.08f), Collider::TRIGGER);
    // The shaft ends at 0.8 and the tip points down, so the trail starts near the tail.
    arrow.m_trailRenderer = root.AddChild("Trail", UP * 0.7f).Add<TrailRenderer>();
}

} // namespace content
