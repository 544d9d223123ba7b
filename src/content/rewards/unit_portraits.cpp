/*
 * Poses the game's character models and renders them to bitmaps for the rewards. A portrait builds
 * a temporary object tree, bakes its meshes into one, destroys the tree and draws the result in
 * the player's colours. AddFigure makes the figure and gives the hand that takes the weapon. The
 * public functions keep their bitmap in a static, so this work is done once per unit.
 */
#include "content/rewards/unit_portraits.h"

#include <algorithm>

#include "content/characters/horse.h"
#include "content/characters/humanoid_clips.h"
#include "content/characters/humanoid_meshes.h"
#include "content/characters/rig.h"
#include "content/palette.h"
#include "content/weapons/weapon_models.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_icon.h"
#include "engine/scene/template.h"

namespace content {
namespace {

using engine::Object;

/// A figure held in the last pose of `clip`. Gives its left hand.
Object& AddFigure(Object& root, Outfit outfit, const engine::Clip& clip) {
    std::array<Object*, rig::BONE_COUNT> bones{};
    // A bone hangs on its parent's object, so rig::BONES must list parents before their children;
    // otherwise `bones[parent]` would still be null.
    for (int bone = 0; bone < rig::BONE_COUNT; ++bone) {
        const int parent = rig::BONES[bone].m_parent;
        Object& above = parent == rig::NO_PARENT ? root : *bones[parent];
        bones[bone] = &above.AddChild(rig::BONES[bone].m_name, rig::LocalJoint(bone));
        bones[bone]->Add<engine::MeshRenderer>(BoneMesh(outfit, bone, Detail::FULL));
    }
    for (const auto& [channel, curve] : clip.Tracks()) {
        // Only rotations are taken, each from its curve's last key, which is where the clip ends.
        // Tracks that name no bone of this figure are passed over.
        if (channel.m_property != engine::Channel::Property::ROTATION) continue;
        if (Object* bone = root.Find(channel.m_path)) bone->SetLocalRotation(engine::Euler(curve.back().m_value));
    }
    return bones[rig::LEFT_LOWER_ARM]->AddChild("Hand", rig::HAND);
}

/// Builds the model out of sight and draws it turned by `yaw`.
engine::BitmapPtr Portrait(void (*build)(Object&), float yaw) {
    Object& model = engine::CreateObject("Sitter");
    model.SetActive(false);
    build(model);
    engine::MeshBuilder mesh;
    // The `true` takes in inactive objects, which is needed because the sitter was switched off
    // above.
    for (const auto* part : model.GetAllInChildren<engine::MeshRenderer>(true)) {
        const engine::Transform& pose = part->Owner().Global();
        // Baking the global pose into the mesh frees it from the tree, so this loop must be done
        // before the sitter is destroyed.
        mesh.At(pose.m_position, pose.m_rotation).Scaled(pose.m_scale).Add(*part->m_mesh);
    }
    model.Destroy();
    const engine::Quat view = engine::Euler(-8, 0, 0) * engine::Euler(0, yaw, 0);
    return engine::DrawMeshIcon(*mesh.Build(),
                                {.m_size = 448, .m_rotation = view, .m_tint = palette::OURS, .m_outlineWidth = 6});
}

void BuildArcherModel(Object& root) {
    AddBow(AddFigure(root, Outfit::ARCHER, clips::DrawBow()));
}

void BuildCavalryModel(Object& root) {
    AddHorse(root);
    // Taking off the hips' own offset from the rider's root puts the hips, not the feet, at saddle
    // height.
    Object& rider = root.AddChild("Rider", engine::UP * SADDLE_HEIGHT - rig::LocalJoint(rig::HIPS));
    // WeaponModels must hold a "sword", as the result is used without a test for the end.
    const auto sword = std::ranges::find(WeaponModels(), "sword", &WeaponModel::m_id);
    AddWeaponMesh(AddFigure(rider, Outfit::SOLDIER, clips::SitOnHorse()), *sword);
}

} // namespace

engine::BitmapPtr ArcherPortrait() {
    static const auto PICTURE = Portrait(BuildArcherModel, 125);
    return PICTURE;
}

engine::BitmapPtr CavalryPortrait() {
    static const auto PICTURE = Portrait(BuildCavalryModel, 128);
    return PICTURE;
}

} // namespace content
