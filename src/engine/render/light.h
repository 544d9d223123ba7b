#pragma once

#include "engine/render/environment.h"

namespace engine {

/// Takes over the sun, which then shines along its object's forward axis.
class Light : public Component {
public:
    Colour m_colour = Environment().m_sunColour;
    float m_intensity = 1;

private:
    void OnLateFrame() override {
        auto& environment = World::Get().Use<Environment>();
        environment.m_sunDirection = Owner().Forward();
        environment.m_sunColour = {Vec3(m_colour) * m_intensity, 1};
    }
};

} // namespace engine
