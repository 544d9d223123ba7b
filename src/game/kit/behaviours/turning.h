#pragma once

#include "engine/scene/component.h"
#include "engine/scene/math.h"

/// Turns its object steadily about one axis.
class Rotate : public engine::Component {
public:
    enum Axis { X, Y, Z };

    Axis m_rotationAxis = X;
    /// Degrees a second.
    float m_speed = 90;

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Vec3 m_eulerAngles{0};
};

/// Lets a developer aim a light: F1 resets it, and F2 to F7 turn it each way about its own x, y and z.
class SunControl : public engine::Component {
private:
    void OnFrame() override;
};
