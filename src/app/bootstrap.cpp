/*
 * Brings up the services when the component is created, and publishes each group through the
 * keystone, where later services and the game look them up. The first instance does all the work;
 * a later one destroys itself, and its callbacks do nothing. Creation runs the fixed chain of Init
 * steps, then links services that refer to each other, and only then switches on the game's
 * objects. Start shows the boot pop-ups, and from then on pauses and the quit are passed to the
 * services in a set order. The scene must have filled the interface references before creation.
 */
#include "app/bootstrap.h"

#include "core/device/app_delegate_loudspeaker.h"
#include "core/device/device_settings_manager.h"
#include "core/events/core_events.h"
#include "core/facade/keystone.h"
#include "core/haptics/haptics_manager.h"
#include "engine/scene/world.h"
#include "platform/phone.h"
#include "platform/platform.h"

namespace VXCore {

void Bootstrap::OnCreate() {
    // A second instance removes itself before it builds anything, so the services and the keystone
    // of the first stay untouched.
    if (s_instance) return Owner().Destroy();
    s_instance = this;
    Owner().KeepAcrossScenes();
    // What the others store on a pause must be in the save that the same pause writes.
    engine::World::Get().NotifyLast(*this);
    AwakeOnce();
}

// The order carries dependencies: analytics asks the keystone's server for the player ID, consent
// and cross-promotion need the ads manager, and the cross links need all of those. The game's
// objects come last because they may use any service as soon as they wake.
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
    // Filled only after all six core parts are initialised. The keystone is given addresses of
    // this component's members, so they must not move or go away while it is in use.
    Keystone::Instance().InitialiseCoreKeystone({&m_saveDataManager, &m_useStatsManager, m_deviceSettingsManager,
                                                 &m_localPushNotification, &m_coreUI, &m_networkSettingsManager});
    // No resume is reported at launch, yet a launch begins a session.
    m_useStatsManager.HandlePause(false);
}

void Bootstrap::InitSaveData() {
    m_saveDataManager.Initialise(m_saveDataInterface.Get());
    // The usage counts are built on the save manager, which therefore has to be initialised first.
    m_useStatsManager.Initialise(m_saveDataManager);
}

void Bootstrap::InitAppDelegateLoudspeaker() {
    MakeServiceObject("AppDelegateLoudspeaker").Add<AppDelegateLoudspeaker>().SetReadyForMessages();
    AppDelegateLoudspeaker::ReceivedMemoryWarning.Subscribe(*this, &Bootstrap::HandleRecievedMemoryWarning);
}

void Bootstrap::InitDeviceSettingsManager() {
    m_deviceSettingsManager = MakeServiceObject("DeviceSettingsManager").Add<DeviceSettingsManager>();
}

void Bootstrap::InitLocalPushNotification() {
    m_localPushNotification.Initialise();
}

void Bootstrap::InitCoreUI() {
    m_coreUI.Initialise(m_coreUIInterface.Get());
}

void Bootstrap::InitNetworkManager() {
    m_networkSettingsManager.Initialise(m_coreUIInterface.Get());
}

void Bootstrap::InitServer() {
    m_clientABTestSystem.Initialise(m_serverInterface.Get());
    m_server.Initialise(m_serverInterface.Get());
    // The server is published before the forced test groups are set up and before the player
    // handler starts, so both can already find it through the keystone.
    Keystone::Instance().InitialiseServerKeystone({&m_server, &m_clientABTestSystem});
    m_server.TryInitialiseForceABSystem();
    m_playerHandler.Initialise(m_server, m_deviceSettingsManager, m_clientABTestSystem);
}

void Bootstrap::InitLocalisation() {
    m_textManager.Initialise();
    Keystone::Instance().InitialiseLocalisationKeystone({&m_textManager});
}

void Bootstrap::InitGameSettings() {
    m_gameSettingsManager.Initialise(m_gameSettingsInterface.Get());
    Keystone::Instance().InitialiseGameSettingsKeystone({&m_gameSettingsManager});
}

void Bootstrap::InitAnalytics() {
    // Reads the player ID through the keystone, so InitServer must have run.
    m_analyticsHandler.Initialize(Keystone::Instance().Server().GetPlayerID());
    Keystone::Instance().InitialiseAnalyticsKeystone({&m_analyticsHandler});
}

void Bootstrap::InitAds() {
    // The ads manager is a component on an object of its own, not a member, hence the reference
    // that OnPause checks before use.
    m_adsManager = MakeServiceObject("AdsManager").Add<VXAds::AdsManager>();
    m_adsManager->Initialise();
    Keystone::Instance().InitialiseAdsKeystone({m_adsManager});
}

void Bootstrap::InitGDPR() {
    m_gdprManager.Initialise(m_gdprInterface.Get());
    m_gdprManager.SetAdsManager(m_adsManager);
    Keystone::Instance().InitialiseGDPRKeystone({&m_gdprManager});
}

void Bootstrap::InitCrossPromotion() {
    m_crossPromotionManager.Initialise();
    m_crossPromotionDisplay.Initialise(m_crossPromotionInterface.Get(), m_crossPromotionManager);
    Keystone::Instance().InitialiseCrossPromotionKeystone({&m_crossPromotionManager, &m_crossPromotionDisplay});
    // The link runs both ways in time: ads are built first, and get the cross-promotion display
    // here, once it has been initialised.
    m_adsManager->SetCrossPromotionDisplay(&m_crossPromotionDisplay);
}

void Bootstrap::InitMarket() {
    // Unlike the other services, the market is published before it is initialised, so code that
    // its Initialise reaches can already look it up.
    Keystone::Instance().InitialiseMarketKeystone({&m_marketManager});
    m_marketManager.Initialise(m_marketInterface.Get());
}

void Bootstrap::InitRating() {
    m_ratingsManager.Initialise(m_ratingInterface.Get());
    Keystone::Instance().InitialiseRatingKeystone({&m_ratingsManager});
}

void Bootstrap::InitAudio() {
    m_audioManager.Initialise(m_audioInterface.Get());
    Keystone::Instance().InitialiseAudioKeystone({&m_audioManager});
}

void Bootstrap::InitHaptics() {
    auto& haptics = MakeServiceObject("Haptics").Add<VXHaptics::HapticsManager>();
    haptics.Initialise();
    Keystone::Instance().InitialiseHapticsKeystone({haptics});
}

// Makes the links that could not be made while one side was still unbuilt.
void Bootstrap::SetCrossLinks() {
    m_adsManager->SetGDPRManager(&m_gdprManager);
    m_playerHandler.SetGDPRManager(&m_gdprManager);
    // The first interstitial is requested only after the ads manager has its consent manager, so
    // the request cannot run ahead of that link.
    m_adsManager->LoadInterstitial();
    m_marketManager.SetAnalyticsHandler(&m_analyticsHandler);
}

void Bootstrap::InitSceneExecutionOrder() {
    for (const auto& object : m_sceneExecutionOrder) {
        // References that have become empty are skipped, and the rest keep their order. Switching
        // an object on lets its components run, so an earlier object is awake before a later one.
        if (object) object->SetActive(true);
    }
}

engine::Object& Bootstrap::MakeServiceObject(std::string name) {
    engine::Object& object = engine::CreateObject(std::move(name));
    // The new object gets the same parent as this one, so it is a sibling and not a child. It
    // needs its own mark to outlast a scene change.
    object.SetParent(Owner().Parent());
    object.KeepAcrossScenes();
    return object;
}

void Bootstrap::OnStart() {
    // A duplicate may still get this call, so the test keeps the boot pop-ups from being shown
    // twice.
    if (s_instance != this) return;
    Keystone::Instance().CrossPromotion().TryShowCrossPromotionBootInterstitial();
    m_marketManager.TryShowBootSubscriptionPopUp();
    AskAndroidPermissions();
}

void Bootstrap::AskAndroidPermissions() {
    constexpr auto ASKED_KEY = "permissions_asked";
    if (platform::Prefs().GetInt(ASKED_KEY) != 0 || m_deviceSettingsManager->Settings().HasStoragePermission()) return;
    // The mark is stored before the request, so the player is asked at most once, even after a
    // refusal or if the app ends while the question is open. It is also stored when the permission
    // turns out to be held already.
    platform::Prefs().SetInt(ASKED_KEY, 1);
    using namespace platform::phone;
    if (!HasPermission(STORAGE_PERMISSION)) RequestPermission(STORAGE_PERMISSION);
}

void Bootstrap::HandleRecievedMemoryWarning() {
    platform::phone::ReleaseUnusedMemory();
}

// High-priority listeners go first and low-priority ones last. The usage counts are handled before
// the save manager, so that what they change at a pause is part of that pause's save. The same
// order applies on a resume.
void Bootstrap::OnPause(bool paused) {
    if (s_instance != this) return;
    CoreEvents::SendHighPriorityOnApplicationPauseEvent(paused);
    m_useStatsManager.HandlePause(paused);
    m_saveDataManager.HandlePause(paused);
    if (m_adsManager) m_adsManager->DoOnApplicationPause(paused);
    m_gdprManager.DoOnApplicationPause(paused);
    m_analyticsHandler.DoOnApplicationPause(paused);
    m_server.HandlePause(paused);
    m_localPushNotification.HandlePause(paused);
    CoreEvents::SendLowPriorityOnApplicationPauseEvent(paused);
}

void Bootstrap::OnQuit() {
    if (s_instance != this) return;
    CoreEvents::SendHighPriorityOnApplicationQuitEvent();
    // The save is handled after the high-priority listeners, which can still add to it, and before
    // analytics and the low-priority listeners, whose changes come too late for it.
    m_saveDataManager.HandleQuit();
    m_analyticsHandler.DoOnApplicationQuit();
    CoreEvents::SendLowPriorityOnApplicationQuitEvent();
}

void Bootstrap::OnDestroy() {
    // The keystone points at members of this component, so it is emptied before they go. A
    // duplicate must not do this, or it would cut off the services of the live instance.
    if (s_instance == this) Keystone::Instance().Reset();
}

} // namespace VXCore
