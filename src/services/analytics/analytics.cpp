/*
 * Starts the social and game-metrics SDKs as the component is created and started, sets the target
 * frame rate to 60 and tells the social SDK of a return from pause.
 */
#include "services/analytics/analytics.h"

#include "engine/scene/world.h"
#include "platform/sdks/sdks.h"
#include "services/analytics/sdk_providers.h"

namespace VXGameplay {

void Analytics::OnCreate() {
    engine::World::Get().m_screen.m_targetFrameRate = 60;
    VXAnalytics::SocialProvider::InitialiseSdk();
}

void Analytics::OnStart() {
    platform::GetSdks().m_gameMetrics->Initialise();
}

void Analytics::OnPause(bool paused) {
    if (!paused) VXAnalytics::SocialProvider::ActivateApp();
}

} // namespace VXGameplay
