#pragma once

#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace engine::ui {

struct PointerEvent {
    /// Pixels from the top left.
    Vec2 m_position;
    /// The move since the last event, in pixels.
    Vec2 m_delta;
};

/// Lets a component take the presses that land on its object's rectangle or on a blocking graphic below it.
/// The drags and the release go to whoever took the press.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, when the release is over the same object.
    virtual void OnClick() {}
};

/// Calls its listeners when it is pressed and released.
class Button : public Component, public PointerHandler {
public:
    /// Calls a member function of `owner`, or any callable, for as long as `owner` lives.
    template <class Owner, class Handler>
    Button& OnPress(Owner& owner, Handler handler) {
        m_pressed.Subscribe(owner, std::move(handler));
        return *this;
    }

    Event<> m_pressed;
    bool m_interactable = true;
    /// Draws the button and all below it in greys while it is not interactable.
    bool m_greyWhenDisabled = true;
    /// The child that sinks by `m_sinkDepth` while the button is held.
    Ref<Object> m_face;
    float m_sinkDepth = 0;

private:
    void OnPointerDown(const PointerEvent&) override { Sink(m_interactable); }
    void OnPointerUp(const PointerEvent&) override { Sink(false); }
    void OnClick() override;
    void OnDisable() override { Sink(false); }
    void Sink(bool down);
};

} // namespace engine::ui
