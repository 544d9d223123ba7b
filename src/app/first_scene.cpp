/*
 * Builds the scene that the app loads first. It makes the start-up component, hangs every data
 * hook on the same object, and then adds the game's objects in a switched-off state. Each of those
 * is also listed in the component's execution order, which is how it gets switched on later. An
 * object missing from that list would stay off.
 */
#include "app/first_scene.h"

#include "app/bootstrap.h"
#include "content/battle/agents.h"
#include "content/camera/cameras.h"
#include "content/managers/game_managers.h"
#include "content/services/consent_and_rating.h"
#include "content/services/cross_promotion_views.h"
#include "content/services/server_hook.h"
#include "content/services/store_pop_ups.h"
#include "content/sounds/sound_list.h"
#include "content/ui/core_pop_ups.h"
#include "content/weapons/weapons.h"
#include "engine/scene/template.h"
#include "game/hooks/game_server_interface.h"
#include "game/save/project_save_data_interface.h"
#include "services/analytics/analytics.h"

namespace app {
namespace {

using engine::Object;

// The component's creation step hands these references to the services, so all of them must be set
// before it runs. Each hook is added to the component's own object and shares its lifetime.
void AddHooks(VXCore::Bootstrap& bootstrap) {
    Object& object = bootstrap.Owner();

    bootstrap.m_coreUIInterface = object.Add<VXCore::CoreUIInterface>();
    content::BuildCoreUI(*bootstrap.m_coreUIInterface);

    // The hook is stored under its base type, while the object added is the game's own subclass,
    // so the core reaches game code without knowing it.
    bootstrap.m_serverInterface = object.Add<GameServerInterface>();
    content::BuildServerHook(*bootstrap.m_serverInterface);

    bootstrap.m_gdprInterface = object.Add<VXGDPR::GDPRInterface>();
    content::BuildConsentHook(*bootstrap.m_gdprInterface);

    bootstrap.m_crossPromotionInterface = object.Add<VXCrossPromotion::CrossPromotionInterface>();
    content::BuildCrossPromotionHook(*bootstrap.m_crossPromotionInterface);

    bootstrap.m_ratingInterface = object.Add<VXRating::RatingInterface>();
    content::BuildRatingHook(*bootstrap.m_ratingInterface);

    // This hook gets no content builder: the subclass is used just as it is constructed.
    bootstrap.m_saveDataInterface = object.Add<ProjectSaveDataInterface>();

    bootstrap.m_marketInterface = object.Add<VXMarket::MarketInterface>();
    content::BuildMarketHook(*bootstrap.m_marketInterface);

    bootstrap.m_audioInterface = object.Add<VXAudio::AudioInterface>();
    content::BuildAudio(*bootstrap.m_audioInterface);

    bootstrap.m_gameSettingsInterface = object.Add<VXGameSettings::GameSettingsInterface>();
    bootstrap.m_gameSettingsInterface->m_gameSettingsScriptable = VXGameSettings::GameSettingsScriptable::LoadBuiltIn();
}

} // namespace

void BuildFirstScene(Object& root) {
    auto& bootstrap = root.AddChild("Bootstrap").Add<VXCore::Bootstrap>();
    AddHooks(bootstrap);

    // The game's objects stay switched off until every service exists, and then come to life in this order.
    const auto add = [&](const char* name, const engine::Template& build) {
        Object& object = root.AddChild(name);
        // Switched off before the components are added, so that none of them can wake during the
        // build and look for a service that does not exist yet.
        object.SetActive(false);
        build(object);
        bootstrap.m_sceneExecutionOrder.emplace_back(object);
    };
    // The order of these calls is the order of waking. Analytics is awake before the others, and
    // the game flow wakes when the cameras, weapons, progression and battle already have.
    add("Analytics", [](Object& object) { object.Add<VXGameplay::Analytics>(); });
    add("Cameras", content::BuildCameras);
    add("WeaponManager", content::BuildWeaponManager);
    add("Progression", content::BuildProgression);
    add("Battle", content::BuildBattle);
    add("GameFlow", content::BuildGameFlow);
}

} // namespace app
