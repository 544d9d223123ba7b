#pragma once

#include <memory>
#include <vector>

#include "backend/player/player_handler.h"
#include "backend/player/server_interface.h"
#include "core/audio/audio_interface.h"
#include "core/device/local_push_notification.h"
#include "core/localisation/text_manager.h"
#include "core/save/save_data_interface.h"
#include "core/stats/use_stats_manager.h"
#include "core/ui/network_settings_manager.h"
#include "engine/scene/object.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_handler.h"
#include "services/consent/gdpr_manager.h"
#include "services/cross_promotion/cross_promotion_display.h"
#include "services/rating/ratings_manager.h"
#include "services/store/market_manager.h"
#include "settings/game_settings_interface.h"

namespace VXCore {

class DeviceSettingsManager;

/// Builds every service in one fixed order, switches the game's objects on, and from then on relays the app's
/// pauses and its quit. It owns the services, which live for the whole run.
class Bootstrap : public engine::Component {
public:
    // The hooks through which the scene supplies each service's data.
    engine::Ref<CoreUIInterface> m_coreUIInterface;
    engine::Ref<VXServer::ServerInterface> m_serverInterface;
    engine::Ref<SaveDataInterface> m_saveDataInterface;
    engine::Ref<VXMarket::MarketInterface> m_marketInterface;
    engine::Ref<VXAudio::AudioInterface> m_audioInterface;
    engine::Ref<VXGameSettings::GameSettingsInterface> m_gameSettingsInterface;
    engine::Ref<VXGDPR::GDPRInterface> m_gdprInterface;
    engine::Ref<VXCrossPromotion::CrossPromotionInterface> m_crossPromotionInterface;
    engine::Ref<VXRating::RatingInterface> m_ratingInterface;

    /// The game's objects: off in the scene, and switched on in this order once every service exists.
    std::vector<engine::Ref<engine::Object>> m_sceneExecutionOrder;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

    void AwakeOnce();
    void InitCore();
    void InitSaveData();
    void InitAppDelegateLoudspeaker();
    void InitDeviceSettingsManager();
    void InitLocalPushNotification();
    void InitCoreUI();
    void InitNetworkManager();
    void InitServer();
    void InitLocalisation();
    void InitGameSettings();
    void InitAnalytics();
    void InitAds();
    void InitGDPR();
    void InitCrossPromotion();
    void InitMarket();
    void InitRating();
    void InitAudio();
    void InitHaptics();
    void SetCrossLinks();
    void InitSceneExecutionOrder();
    void AskAndroidPermissions();
    void HandleRecievedMemoryWarning();

    /// Makes an object beside this one that survives scene changes, for a service that is a component.
    engine::Object& MakeServiceObject(std::string name);

    static inline engine::Ref<Bootstrap> s_instance;

    // The services, in the order that they are built.
    SaveDataManager m_saveDataManager;
    UseStatsManager m_useStatsManager;
    engine::Ref<DeviceSettingsManager> m_deviceSettingsManager;
    LocalPushNotification m_localPushNotification;
    CoreUI m_coreUI;
    NetworkSettingsManager m_networkSettingsManager;
    VXServer::ClientABTestSystem m_clientABTestSystem;
    VXServer::Server m_server;
    VXServer::PlayerHandler m_playerHandler;
    VXLocalisation::TextManager m_textManager;
    VXGameSettings::GameSettingsManager m_gameSettingsManager;
    VXAnalytics::AnalyticsHandler m_analyticsHandler;
    engine::Ref<VXAds::AdsManager> m_adsManager;
    VXGDPR::GDPRManager m_gdprManager;
    VXCrossPromotion::CrossPromotionManager m_crossPromotionManager;
    VXCrossPromotion::CrossPromotionDisplay m_crossPromotionDisplay;
    VXMarket::MarketManager m_marketManager;
    VXRating::RatingsManager m_ratingsManager;
    VXAudio::AudioManager m_audioManager;
};

} // namespace VXCore
