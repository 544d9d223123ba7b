/*
 * Writes event batches to numbered files and uploads them once the server knows the player.
 * `m_numPages` is both the count of pages and the number of the next one, and it is mirrored in
 * the preferences. `Init` must come before `SaveEvents`, or page 0 of an earlier run would be
 * overwritten.
 */
#include "services/analytics/analytic_local_storage.h"

#include <algorithm>

#include "backend/requests/server_analytics.h"
#include "core/facade/keystone.h"
#include "core/json/json_serializer.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "settings/game_settings_events.h"

namespace VXAnalytics {
namespace {

constexpr auto PAGE_COUNT_KEY = "num_analytics_pages";
/// A greater stored count is damage, and walking it would stall the game.
constexpr int MOST_PAGES = 100'000;

platform::Path PageFile(int page) {
    return platform::Get().m_directory.Files() / fmt::format("cached_analytics_{}", page);
}

} // namespace

void AnalyticLocalStorage::Init() {
    // A stored -3 becomes 0, and 250,000 becomes 100,000.
    m_numPages = std::clamp(platform::Prefs().GetInt(PAGE_COUNT_KEY), 0, MOST_PAGES);
    VXGameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe(*this, &AnalyticLocalStorage::GotUserID);
}

void AnalyticLocalStorage::SaveEvents(const json::List& eventQueue) {
    const auto text = VXCore::JsonSerializer::JsonEncode(eventQueue);
    // The count rises only after the file is written, so a failed write leaves no gap and the next
    // batch takes the same number.
    if (text && platform::ReplaceFile(PageFile(m_numPages), *text)) SetNumPages(m_numPages + 1);
}

void AnalyticLocalStorage::GotUserID() {
    const VXCore::ServerAccess& server = VXCore::Keystone::Instance().Server();
    if (m_numPages == 0 || !server.GetHasAuthPlayer()) return;
    for (int page = 0; page < m_numPages; ++page) {
        const auto text = platform::ReadFile(PageFile(page));
        if (!text) continue;
        if (const json::Value events = VXCore::JsonSerializer::JsonDecode(*text); events.Is<json::List>()) {
            VXServer::ServerAnalytics::Send(VXServer::ServerAnalytics::AnalyticsOptions(events.ListOrEmpty()));
        } else {
            platform::LogWarning("analytics page {} is damaged and is dropped", page);
        }
    }
    // The uploads are on disk for retry before their pages go.
    server.WriteOutCache();
    // The count is cleared after the files; the other way round, a stop in between would leave
    // files that no count covers.
    for (int page = 0; page < m_numPages; ++page) platform::RemoveFile(PageFile(page));
    SetNumPages(0);
}

void AnalyticLocalStorage::SetNumPages(int numPages) {
    m_numPages = numPages;
    platform::Prefs().SetInt(PAGE_COUNT_KEY, numPages);
    platform::Prefs().Flush();
}

} // namespace VXAnalytics
