/*
 * Links the engine's low-memory, pause and quit notices to the static events, and starts the
 * broadcast plug-in on request.
 */
#include "core/device/app_delegate_loudspeaker.h"

#include "engine/scene/world.h"
#include "platform/phone.h"

namespace VXCore {

void AppDelegateLoudspeaker::SetReadyForMessages() {
    // Listeners hear the ready event before the plug-in is started, so what they set up in
    // response comes ahead of the start.
    SendReadyToRecieveMessagesEvent();
    platform::phone::broadcast_plugin::Start();
}

const char* AppDelegateLoudspeaker::AndroidCls() {
    return platform::phone::broadcast_plugin::CLASS_NAME;
}

void AppDelegateLoudspeaker::OnCreate() {
    engine::World::Get().m_lowMemory.Subscribe(
        *this, &AppDelegateLoudspeaker::BroadcastUIApplicationDidReceiveMemoryWarningNotification);
}

void AppDelegateLoudspeaker::OnPause(bool paused) {
    if (paused) {
        BroadcastUIApplicationWillResignActiveNotification();
    } else {
        BroadcastUIApplicationDidBecomeActiveNotification();
    }
}

} // namespace VXCore
