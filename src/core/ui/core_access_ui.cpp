/*
 * Passes UI and connection calls on to their managers, with a fallback for a manager that is null.
 */
#include "core/facade/core_access.h"
#include "core/ui/network_settings_manager.h"

namespace VXCore {

void CoreAccess::ShowPopUpInfo(engine::Action closedCallback,
                               const std::optional<std::string>& overrideBodyText) const {
    if (m_coreUI) m_coreUI->ShowInfoPopUp(std::move(closedCallback), overrideBodyText);
}

engine::Object* CoreAccess::GetCanvas() const {
    const engine::ui::Canvas* canvas = m_coreUI ? m_coreUI->GetCanvas() : nullptr;
    return canvas ? &canvas->Owner() : nullptr;
}

bool CoreAccess::CheckForConnectionToPlay(engine::Action closedCallback) const {
    // With no manager play is allowed, and the callback is not called.
    return !m_networkSettingsManager || m_networkSettingsManager->CheckCanPlay(std::move(closedCallback));
}

bool CoreAccess::IsAirplaneMode() const {
    // A temporary NetworkSettings answers just as well, since it holds no state and asks the
    // platform.
    return (m_networkSettingsManager ? m_networkSettingsManager->Settings() : NetworkSettings()).IsAirplaneMode();
}

} // namespace VXCore
