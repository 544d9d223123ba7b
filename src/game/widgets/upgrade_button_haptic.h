#pragma once

#include "core/facade/vexlin.h"
#include "engine/scene/template.h"

/// The effect and the haptic pulse of a press on an upgrade button. It hides all of its object's children when the
/// camera zooms in on an upgrade, so that object should hold nothing else.
class UpgradeButtonHaptic : public engine::Component {
public:
    VXHaptics::HapticType m_hapticType{};
    /// Each press builds one as a child.
    engine::Template m_vfx;

    void OnPress();

private:
    void OnCreate() override;
};
