#include "app/bootstrap.h"

#include "core/facade/keystone.h"
#include "engine/scene/world.h"

namespace VXCore {

void Bootstrap::OnCreate() {
    if (s_instance) return Owner().Destroy();
    s_instance = this;
    Owner().KeepAcrossScenes();
    // What the others store on a pause must be in the save that the same pause writes.
    engine::World::Get().NotifyLast(*this);
    AwakeOnce();
}

void Bootstrap::AwakeOnce() {
    InitCore();
    InitServer();
    InitLocalisation();
    InitGameSettings();
    InitAnalytics();
    InitAds();
    InitGDPR();
    InitCrossPromotion();
    InitMarket();
    InitRating();
    InitAudio();
    InitHaptics();
    SetCrossLinks();
    InitSceneExecutionOrder();
}

void Bootstrap::InitCore() {
    InitSaveData();
    InitAppDelegateLoudspeaker();
    InitDeviceSettingsManager();
    InitLocalPushNotification();
    InitCoreUI();
    InitNetworkManager();
}

void Bootstrap::InitSaveData() {}

void Bootstrap::InitAppDelegateLoudspeaker() {}

void Bootstrap::InitDeviceSettingsManager() {}

void Bootstrap::InitLocalPushNotification() {}

void Bootstrap::InitCoreUI() {}

void Bootstrap::InitNetworkManager() {}

void Bootstrap::InitServer() {}

void Bootstrap::InitLocalisation() {}

void Bootstrap::InitGameSettings() {}

void Bootstrap::InitAnalytics() {}

void Bootstrap::InitAds() {}

void Bootstrap::InitGDPR() {}

void Bootstrap::InitCrossPromotion() {}

void Bootstrap::InitMarket() {}

void Bootstrap::InitRating() {}

void Bootstrap::InitAudio() {
    m_audioManager.Initialise(m_audioInterface.Get());
    Keystone::Instance().InitialiseAudioKeystone({&m_audioManager});
}

void Bootstrap::InitHaptics() {}

void Bootstrap::SetCrossLinks() {}

void Bootstrap::InitSceneExecutionOrder() {
    for (const auto& object : m_sceneExecutionOrder) {
        if (object) object->SetActive(true);
    }
}

engine::Object& Bootstrap::MakeServiceObject(std::string name) {
    engine::Object& object = engine::CreateObject(std::move(name));
    object.SetParent(Owner().Parent());
    object.KeepAcrossScenes();
    return object;
}

void Bootstrap::OnStart() {
    if (s_instance != this) return;
    AskAndroidPermissions();
}

void Bootstrap::AskAndroidPermissions() {}

void Bootstrap::OnPause(bool /*paused*/) {
    if (s_instance != this) return;
}

void Bootstrap::OnQuit() {
    if (s_instance != this) return;
}

void Bootstrap::OnDestroy() {
    if (s_instance == this) Keystone::Instance().Reset();
}

} // namespace VXCore
