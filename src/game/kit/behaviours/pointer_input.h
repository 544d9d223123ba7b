#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/event.h"
#include "engine/scene/math.h"
#include "engine/ui/button.h"

struct InputExtension {
    /// The pointer from the bottom left, with both axes in screen widths.
    static engine::Vec2 unescaledMousePosition();
};

/// Pushes the body of its object the way that the pointer is dragged: right is +x and up the screen is +z.
class InfinityControls : public engine::Component {
public:
    enum Direction { NON_INVERT = 1, INVERT = -1 };

    engine::Vec3 GetMoveDirecrtion() const { return m_directionVec; }
    float GetSpeed() const { return m_speed; }
    void MoveInDirection(engine::Vec3 dir);

    float m_speed = 10;
    /// The share of the turn towards its direction that each physics step makes.
    float m_rotationLerp = 0.5f;
    Direction m_direction = NON_INVERT;
    bool m_setLookAt = false;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override { MoveInDirection(m_directionVec); }

    engine::Ref<engine::RigidBody> m_body;
    engine::Vec2 m_initialMousePress{0};
    engine::Vec3 m_directionVec{0};
};

/// Tells a quick, long drag in one of four directions from any other press.
class SwipeDetector : public engine::Component {
public:
    float m_maxAngleDiff = 45;
    /// Pixels, and pixels a second.
    float m_minDist = 60;
    float m_minSpeed = 1500;
    engine::Event<> m_onSwipeUp;
    engine::Event<> m_onSwipeDown;
    engine::Event<> m_onSwipeLeft;
    engine::Event<> m_onSwipeRight;

private:
    void OnFrame() override;

    engine::Vec2 m_startPos{0};
    double m_mouseDownTime = 0;
};

namespace VXGameplay {

/// Announces the presses and releases on its rectangle.
class TouchArea : public engine::Component, public engine::ui::PointerHandler {
public:
    enum class PressType { DOWN, UP };

    static inline engine::Event<PressType> Input;
    static void SendInputEvent(PressType press) { Input.Raise(press); }

    void OnPointerDown(const engine::ui::PointerEvent& /*event*/) override { SendInputEvent(PressType::DOWN); }
    void OnPointerUp(const engine::ui::PointerEvent& /*event*/) override { SendInputEvent(PressType::UP); }
};

} // namespace VXGameplay
