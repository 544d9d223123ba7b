/*
 * Opens the information pop-up from the delegate's template and forwards the back key.
 */
#include "core/ui/core_ui.h"

#include "core/events/core_events.h"
#include "core/ui/pop_up_info.h"
#include "engine/scene/world.h"

namespace VXCore {

void CoreUI::ShowInfoPopUp(engine::Action closedCallback, const std::optional<std::string>& overrideBodyText) {
    // Without a delegate nothing is shown, and closedCallback is dropped without being called.
    if (!m_delegate) return;
    auto* popUp = PopUpBase::ShowPopup<PopUpInfo>(m_delegate->GetInfoPopUp(), std::move(closedCallback));
    if (popUp) popUp->Init(overrideBodyText);
}

void CoreUIInterface::OnCreate() {
    engine::World::Get().m_backPressed.Subscribe(*this, &CoreEvents::SendSystemBackPressedEvent);
}

} // namespace VXCore
