#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"
#include "platform/random.h"

namespace engine {

/// What a particle system emits. A `Vec2` is a range from which each particle draws its own value.
struct ParticleSettings {
    /// One particle at size 1, tinted with its colour. With none it is a ball 1 m across.
    MeshPtr m_mesh;
    bool m_unlit = false;
    /// Each particle takes one.
    std::vector<Colour> m_colours{Colour(1)};

    /// Emitted at once by `Play`.
    int m_burst = 10;
    /// Emitted each second, for `m_duration` seconds or, when looping, until stopped.
    float m_rate = 0;
    float m_duration = 0;
    bool m_loop = false;
    bool m_playOnEnable = false;

    /// Particles start anywhere inside the ellipsoid of these radii.
    Vec3 m_startRadii{0};
    /// They leave within this many degrees of the object's up axis; 180 is every way.
    float m_spread = 180;
    Vec2 m_speed{1, 2};
    Vec2 m_lifetime{0.5f, 0.8f};
    Vec2 m_size{0.2f, 0.3f};
    /// Degrees a second, about an axis of the particle's own.
    Vec2 m_spin{0, 0};
    /// Downwards, in m/s2.
    float m_gravity = 0;
    /// The rate, a second, at which speed decays.
    float m_drag = 0;

    /// The size at the end of a life, as a multiple of the first.
    float m_growth = 1;
    /// The last share of a life, over which the particle shrinks to nothing.
    float m_shrinkShare = 0.4f;
    /// The last share of a life, over which it turns transparent.
    float m_fadeShare = 0;
};

/// Small meshes that fly in world space on scaled time. It draws from a generator of its own.
class ParticleSystem : public Drawable {
public:
    explicit ParticleSystem(ParticleSettings settings = {});

    // These three also reach the systems on the object's children, so an effect can have layers.
    void Play();
    /// Ends the emission; particles in the air live on.
    void Stop();
    void Clear();
    /// Emitting, or with particles in the air.
    bool IsPlaying() const { return m_emitting || !m_particles.empty(); }
    void Emit(int count);
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }

    void Submit(DrawList& list) const override;

    ParticleSettings m_settings;

private:
    struct Particle {
        Vec3 m_position;
        Vec3 m_velocity;
        Vec3 m_axis;
        Colour m_colour;
        float m_size;
        float m_spin;
        float m_lifetime;
        float m_age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Start();
    Vec3 RandomDirection(float spread);

    std::vector<Particle> m_particles;
    platform::Random m_random;
    float m_elapsed = 0;
    float m_owed = 0;
    bool m_emitting = false;
};

} // namespace engine
