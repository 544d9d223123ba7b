/*
 * Assembles a mounted unit below one root object: the horse, a trigger volume for trampling and a
 * rider who is an agent in his own right. The Cavalry component on the root is handed references
 * to each of them, and to its gallop sounds. The three children are siblings, so the rider does
 * not inherit the movement of the horse's body.
 */
#include "content/characters/cavalry.h"

#include "battle/layers.h"
#include "battle/units/cavalry.h"
#include "content/battle/agents.h"
#include "content/characters/horse.h"
#include "content/characters/rig.h"
#include "content/palette.h"
#include "core/audio/audio_sound_list.h"
#include "core/facade/vexlin.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/per_run.h"

namespace content {
namespace {

using engine::Object;

/// What a charging horse tramples.
const engine::Vec3 TRAMPLE_SIZE{1.2f, 1.8f, 2.4f};

/// Horses take the variants of the gallop in turn, so that a charge is not one horse many times over.
engine::PerRun<size_t> s_horsesBuilt;

void AddHoofbeats(Cavalry& cavalry) {
    const VXAudio::AudioSoundList& sounds = Vexlin::Sounds();
    // Each call takes the next number: with three variants, horses 0, 1 and 2 differ and horse 3
    // takes variant 0 again. An empty list gives a default reference instead of a division by
    // zero.
    const size_t horse = (*s_horsesBuilt)++;
    const auto gallop = [&](const VXAudio::AudioClipList& variants) {
        return variants.empty() ? VXAudio::AudioClipReference() : variants[horse % variants.size()];
    };
    cavalry.m_audioSource = AddEffectSource(cavalry.Owner());
    cavalry.m_audioSource->m_loop = true;
    cavalry.m_audioSource->m_volume = gallop(sounds.CavalryGallopGrass).volume;
    cavalry.m_audioSource->m_clip = gallop(sounds.CavalryGallopGrass).audioClip;
    cavalry.m_audioClips = {{"meadow", gallop(sounds.CavalryGallopGrass).audioClip},
                            {"desert", gallop(sounds.CavalryGallopSand).audioClip},
                            {"snow", gallop(sounds.CavalryGallopSnow).audioClip}};
}

} // namespace

void BuildCavalry(Object& root) {
    auto& cavalry = root.Add<Cavalry>();
    // The root sits SPECIAL_SPAWN_HEIGHT above the ground, so every child is lowered by that much.
    const engine::Vec3 ground = -engine::UP * SPECIAL_SPAWN_HEIGHT;

    const Horse horse = AddHorse(root.AddChild("Horse", ground));
    cavalry.m_cavalryAnimator = horse.m_animator;
    cavalry.m_horseMeshRenderer = horse.m_body;
    cavalry.m_teamMaterials = {engine::Material{palette::OURS}, engine::Material{palette::THEIRS}};
    AddHoofbeats(cavalry);

    // Raised by half its height, 0.9, so that the box stands on the ground and reaches up to 1.8.
    Object& trample = root.AddChild("Trample", ground + engine::UP * (TRAMPLE_SIZE.y / 2));
    trample.SetLayer(Layer::HORSE);
    cavalry.m_trigger = trample.Add<engine::Collider>(engine::Shape::Box(TRAMPLE_SIZE), engine::Collider::TRIGGER);

    // Subtracting the hip joint's own offset puts the hips, not the rider's origin, at
    // SADDLE_HEIGHT.
    Object& rider = root.AddChild("Rider", ground + engine::UP * SADDLE_HEIGHT - rig::LocalJoint(rig::HIPS));
    cavalry.m_riderObject = rider;
    cavalry.m_riderPawn = BuildAgent(rider, AiType::CAVALRY);
    cavalry.m_riderAiController = cavalry.m_riderPawn->Owner().Get<FlockAIController>();
}

} // namespace content
