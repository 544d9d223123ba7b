/*
 * Starts the back-end client and handles app pauses. Start-up loads the environment and the
 * player's details, registers the object types, starts the queue's ticker and opens the cache
 * last. When the stored app version equals the running one, the cache is loaded as it is;
 * otherwise it is cleaned first. A pause writes the cache before it sends what waits.
 */
#include "backend/client/server.h"

#include "backend/cache/cache_diffs.h"
#include "backend/client/server_objects.h"
#include "backend/objects/server_object_factory.h"
#include "backend/requests/players_request.h"
#include "core/behaviour/routine_runner.h"
#include "core/utils/application.h"
#include "platform/platform.h"

namespace VXServer {
namespace {

constexpr auto INSTALLED_ON_VERSION_KEY = "installed_on_version_key";
/// The player's balances outlive an update's clean-up of the cache.
constexpr std::string_view OBJECT_TYPES_TO_KEEP_IN_CACHE[] = {"base_inventory", "bank"};

} // namespace

void Server::Initialise(IDelegate* delegate) {
    m_delegate = delegate;
    m_environment.Load();
    m_authDetails.LoadFromPreferences();
    if (!m_authDetails.HasPlayer()) m_authDetails.NewAuthPlayer();

    // Both registrations come before `InitialiseCache`, so the types are known when cached objects
    // are loaded.
    if (m_delegate) m_delegate->RegisterServerObjects();
    RegisterServerObjects();
    VXCore::RoutineRunner::Instance()->Run(QueueTicker());
    InitialiseCache();
    PlayersRequest::SetNewUserCreatedServerCallback(
        engine::WhileAlive(*this, &Server::SaveNewPlayerCreatedAuthDetails));
}

void Server::InitialiseCache() {
    const std::string appVersion = VXCore::Application::GetApplicationVersion();
    const std::string storedVersion = m_authDetails.m_authGameEditionVersion;
    if (storedVersion == appVersion) return m_cacheStorage.LoadCache();

    m_isNewVersion = true;
    const bool isNewInstallation = storedVersion.empty();
    // An update keeps a key that is already there. Without one, going from "1.2" to "1.3" records
    // "1.2", while a new install records the running version.
    if (isNewInstallation || !platform::Prefs().HasKey(INSTALLED_ON_VERSION_KEY)) {
        platform::Prefs().SetString(INSTALLED_ON_VERSION_KEY, isNewInstallation ? appVersion : storedVersion);
    }
    const auto diffs = GetRequestsFrozen() ? DiffVersionsAfter(storedVersion) : std::vector<std::string>();
    m_cacheStorage.CleanAndLoadCache(OBJECT_TYPES_TO_KEEP_IN_CACHE, diffs);
    // Saved only after the clean-up: if the app is killed during it, the next start still sees the
    // old version and cleans again.
    m_authDetails.m_authGameEditionVersion = appVersion;
    m_authDetails.SaveToPreferences();
}

void Server::HandlePause(bool paused) {
    if (!paused) return;
    WriteOutCache(false);
    FlushQueue();
}

void Server::RemoveServerObject(const ServerObjectDocument& document) {
    m_serverCache.RemoveObject(document.objectID);
}

void Server::RegisterProjectServerObject(const std::string& objectTypeName) {
    ServerObjectFactory::RegisterType<ServerObjectDocument>(objectTypeName);
}

} // namespace VXServer
