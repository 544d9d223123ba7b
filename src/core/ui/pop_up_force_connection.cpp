/*
 * Looks at airplane mode once every CHECK_TIME, not each frame, and closes the pop-up when it is
 * off.
 */
#include "core/ui/pop_up_force_connection.h"

#include "core/facade/keystone.h"
#include "engine/scene/time.h"

namespace VXCore {

void PopUpForceConnection::OnFrame() {
    m_timer -= engine::Time().m_delta;
    if (m_timer > 0) return;
    if (!Keystone::Instance().Core().IsAirplaneMode()) Close();
    m_timer = CHECK_TIME;
}

} // namespace VXCore
