#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/scene/world.h"

namespace engine {

/// Puts the main camera where the live virtual camera says, after each frame's late steps. It holds the last view
/// when that camera is gone. `World::Get().Use<CameraRig>()`.
class CameraRig : public System {
public:
    /// Makes `camera` live, with a blend of `seconds` of scaled time from the present view; 0 cuts.
    void Show(VirtualCamera& camera, float seconds = 0);
    VirtualCamera* Live() const { return m_live.Get(); }

private:
    void OnLateFrame() override;

    Ref<VirtualCamera> m_live;
    /// The live camera has not been composed since it was shown.
    bool m_fresh = false;
    /// A blend starts from this camera while it lasts, and otherwise from the view that `m_from` last held.
    Ref<VirtualCamera> m_outgoing;
    Shot m_from;
    float m_blendSeconds = 0;
    float m_blendLeft = 0;
    std::optional<Shot> m_view;
};

} // namespace engine
