/*
 * Composes the live virtual camera each late frame, blends that view with an earlier one while a
 * blend lasts, and writes the result to the main camera.
 */
#include "engine/camera/camera_rig.h"

#include "engine/animation/curve.h"
#include "engine/render/camera.h"

namespace engine {

void CameraRig::Show(VirtualCamera& camera, float seconds) {
    // Only a settled camera goes on moving as the start of the blend. Interrupting a blend starts
    // from the mixed view as it stood, so the picture does not jump.
    const bool settled = m_blendLeft <= 0 && !m_fresh;
    m_outgoing = settled && m_live != &camera ? m_live : nullptr;
    m_from = m_view.value_or(Shot());
    // With no view yet there is nothing to blend from, so the first shot cuts.
    m_blendSeconds = m_blendLeft = m_view ? seconds : 0;
    m_live = camera;
    m_fresh = true;
}

void CameraRig::OnLateFrame() {
    Camera* camera = Camera::Main();
    if (!m_live || !camera) return;

    // Cameras trail their targets in unscaled time, or they would lose them in slow motion.
    const float seconds = Time().m_unscaledDelta;
    m_view = m_live->Compose(std::exchange(m_fresh, false) ? std::nullopt : std::optional(seconds));
    m_blendLeft = std::max(m_blendLeft - Time().m_delta, 0.0f);
    if (m_blendLeft > 0) {
        if (m_outgoing) m_from = m_outgoing->Compose(seconds);
        m_view = Shot::Blend(m_from, *m_view, Eased(Ease::SMOOTH, 1 - m_blendLeft / m_blendSeconds));
    }
    camera->Owner().SetPose(m_view->Position(), m_view->Rotation());
    camera->m_fieldOfView = m_view->m_fieldOfView;
}

} // namespace engine
