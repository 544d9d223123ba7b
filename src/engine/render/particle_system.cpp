/*
 * Emits particles, moves them in world space and hands them to the draw list as small meshes.
 * `Start` emits the burst and arms the steady emission; `OnLateFrame` then ages, moves and removes
 * particles before it adds those that are due. `Submit` changes nothing and derives size, turn and
 * opacity from each particle's age.
 */
#include "engine/render/particle_system.h"

#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/per_run.h"

namespace engine {
namespace {

PerRun<uint64_t> s_systemsMade;

/// 1 until the last `share` of a life, then down to 0.
float Remaining(float life, float share) {
    // With a share of 0.4, a life of 0.8 gives 0.2 / 0.4 = 0.5, and up to 0.6 the clamp holds it
    // at 1. A share of 0 must not reach the division.
    return share > 0 ? Clamp01((1 - life) / share) : 1;
}

} // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings)
    : m_settings(std::move(settings)), m_random(++*s_systemsMade) {}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) system->Start();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) system->m_emitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) system->m_particles.clear();
}

// Particles in the air are kept, so playing again adds to them. With no rate only the burst comes
// out.
void ParticleSystem::Start() {
    m_elapsed = m_owed = 0;
    m_emitting = m_settings.m_rate > 0;
    Emit(m_settings.m_burst);
}

Vec3 ParticleSystem::RandomDirection(float spread) {
    // Equal slices of a sphere's height have equal area, so an even draw of y spreads the
    // directions evenly. At 180 degrees y runs from -1 to 1.
    const float y = m_random.Range(std::cos(glm::radians(spread)), 1.0f);
    const float angle = m_random.Range(0.0f, 2 * PI);
    const float across = std::sqrt(std::max(1 - y * y, 0.0f));
    return {across * std::cos(angle), y, across * std::sin(angle)};
}

void ParticleSystem::Emit(int count) {
    const auto within = [this](Vec2 range) { return m_random.Range(range.x, range.y); };
    const Transform& pose = Owner().Global();
    for (int i = 0; i < count; ++i) {
        // The cube root fills the volume evenly; without it the starts would crowd around the
        // centre.
        const float outwards = std::cbrt(m_random.Value());
        const float speed = within(m_settings.m_speed);
        m_particles.push_back({
            .m_position = pose.Apply(RandomDirection(180) * m_settings.m_startRadii * outwards),
            .m_velocity = pose.m_rotation * RandomDirection(m_settings.m_spread) * speed,
            .m_axis = RandomDirection(180),
            .m_colour = m_settings.m_colours.empty() ? Colour(1) : m_random.Pick(m_settings.m_colours),
            .m_size = within(m_settings.m_size),
            .m_spin = within(m_settings.m_spin),
            .m_lifetime = within(m_settings.m_lifetime),
        });
    }
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (m_settings.m_playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    m_emitting = false;
    m_particles.clear();
}

void ParticleSystem::OnLateFrame() {
    if (!IsPlaying()) return;
    const float delta = Time().m_delta;
    // Exponential decay does not depend on the frame rate: two steps of 0.05 s slow a particle as
    // much as one of 0.1 s.
    const float kept = std::exp(-m_settings.m_drag * delta);
    for (Particle& particle : m_particles) {
        particle.m_age += delta;
        particle.m_velocity = particle.m_velocity * kept - UP * m_settings.m_gravity * delta;
        particle.m_position += particle.m_velocity * delta;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.m_age >= particle.m_lifetime; });

    if (!m_emitting) return;
    // The fraction is carried over: at 30 a second and 0.05 s a frame, 1.5 are owed, 1 comes out
    // and 0.5 waits, so the next frame emits 2.
    m_owed += m_settings.m_rate * delta;
    const int due = static_cast<int>(m_owed);
    m_owed -= due;
    Emit(due);
    m_elapsed += delta;
    m_emitting = m_settings.m_loop || m_elapsed < m_settings.m_duration;
}

void ParticleSystem::Submit(DrawList& list) const {
    static const MeshPtr ball = MeshBuilder().Sphere(0.5f, 7, 4).Build();
    for (const Particle& particle : m_particles) {
        const float life = particle.m_age / particle.m_lifetime;
        const float size =
            particle.m_size * glm::mix(1.0f, m_settings.m_growth, life) * Remaining(life, m_settings.m_shrinkShare);
        // Starting a second in keeps a burst of spinning particles from all facing one way.
        const Quat rotation = glm::angleAxis(glm::radians(particle.m_spin * (particle.m_age + 1)), particle.m_axis);
        const Colour colour = particle.m_colour * Colour(1, 1, 1, Remaining(life, m_settings.m_fadeShare));
        list.AddMesh(m_settings.m_mesh ? m_settings.m_mesh : ball, {particle.m_position, rotation, Vec3(size)},
                     {colour, m_settings.m_unlit});
    }
}

} // namespace engine
