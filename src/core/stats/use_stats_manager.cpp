/*
 * Keeps the usage figures in BucketUseStats and reports session lengths to analytics. At a boot
 * the constructor starts the session clock, and Initialise then updates the boot and version
 * figures. From there HandlePause closes and opens sessions, and m_sessionOpen tells whether the
 * running session still has to be added to the saved total. Initialise works on the store it is
 * given, while later reads and writes go through Vexlin.
 */
#include "core/stats/use_stats_manager.h"

#include "core/events/analytics_names.h"
#include "core/facade/vexlin.h"
#include "core/save/service_buckets.h"
#include "core/ui/pop_up_base.h"
#include "core/utils/application.h"
#include "core/utils/time_utils.h"
#include "engine/ui/canvas.h"

namespace VXCore {
namespace {

namespace Params = VXAnalytics::Params;
using Keys = BucketUseStats;
using TimeUtils::GetEpochTimeMills;

/// Saved figures may be anything after an edit or a damaged write, so sums of them wrap.
int64_t Sum(uint64_t a, uint64_t b) {
    // Unsigned addition wraps by definition, where signed overflow is undefined: the largest
    // int64_t plus 1 gives the smallest.
    return static_cast<int64_t>(a + b);
}

struct VisibleAnalyticItem {
    int m_sortOrder;
    std::string m_itemName;
};

/// Names the pop-up and the screen that the player was looking at.
void AddTopmostItems(const engine::Object& coreCanvas, std::vector<VXAnalytics::Param>& params) {
    std::optional<VisibleAnalyticItem> popUp, screen;
    for (const engine::Object* child : coreCanvas.Children()) {
        const auto* canvas = SceneObjectExtensions::GetComponentInSelfOrFirstParent<engine::ui::Canvas>(*child);
        if (!child->IsActive() || !canvas) continue;
        auto& best = child->Get<PopUpBase>() ? popUp : screen;
        // Pop-ups and screens compete separately, so an open pop-up does not hide the screen's
        // name. On a tie the later child wins: with sort orders 0, 5 and 5, the third is taken.
        if (!best || canvas->m_sortOrder >= best->m_sortOrder) best = {canvas->m_sortOrder, child->m_name};
    }
    if (popUp) params.push_back({Params::POP_UP_NAME, popUp->m_itemName});
    if (screen) params.push_back({Params::SCREEN_NAME, screen->m_itemName});
}

} // namespace

UseStatsManager::UseStatsManager() : m_sessionStartTime(GetEpochTimeMills()) {}

// This runs before the facade has the store.
void UseStatsManager::Initialise(SaveDataManager& save) {
    if (save.GetLong(Keys::INSTALL_TIME, {}, 0) == 0) save.SetLong(Keys::INSTALL_TIME, {}, GetEpochTimeMills());
    for (const char* counter : {Keys::BOOT_COUNT, Keys::BOOT_COUNT_THIS_VERSION}) {
        // The sum is made in 64 bits and then cut to int, so a counter at 2147483647 goes on to
        // -2147483648.
        save.SetInt(counter, {}, static_cast<int>(Sum(save.GetInt(counter, {}, 0), 1)));
    }

    const std::string version = Application::GetApplicationVersion();
    // This comes after the increments, so the first boot on a version leaves
    // BOOT_COUNT_THIS_VERSION at 0 and the second makes it 1.
    if (save.GetString(Keys::CURRENT_INSTALL_VERSION, {}, "") != version) {
        save.SetInt(Keys::SESSION_COUNT_THIS_VERSION, {}, 0);
        save.SetInt(Keys::BOOT_COUNT_THIS_VERSION, {}, 0);
        save.SetString(Keys::CURRENT_INSTALL_VERSION, {}, version);
    }
    if (save.GetString(Keys::ORIGINAL_INSTALL_VERSION, {}, "").empty()) {
        save.SetString(Keys::ORIGINAL_INSTALL_VERSION, {}, version);
    }
}

void UseStatsManager::HandlePause(bool paused) {
    if (paused) {
        Vexlin::SetLong(Keys::SESSION_FINISHED_TIME_STAMP, GetEpochTimeMills());
        // The total must be saved before m_sessionOpen is cleared, or this session would count as
        // 0. With 1000 saved and 500 played it stores 1500; clearing the flag then keeps the
        // getter from adding the 500 again.
        Vexlin::SetLong(Keys::ACCUMULATIVE_SESSION_TIME, GetAccumulativeSessionTime());
        m_sessionOpen = false;
        SendSessionLengthAnalytic();
    } else {
        Vexlin::IncrementAndSetInt(Keys::SESSION_COUNT);
        Vexlin::IncrementAndSetInt(Keys::SESSION_COUNT_THIS_VERSION);
        // A fresh start time keeps the time spent in the background out of the new session.
        m_sessionStartTime = GetEpochTimeMills();
        m_sessionOpen = true;
    }
}

void UseStatsManager::RecordANewPlay() {
    ++m_gamesPlayedThisBoot;
    Vexlin::IncrementAndSetInt(Keys::TOTAL_NUMBER_OF_PLAYS);
}

int UseStatsManager::GetNumberOfBoots() const {
    return Vexlin::GetInt(Keys::BOOT_COUNT, 0);
}

int UseStatsManager::GetNumberOfSessions() const {
    return Vexlin::GetInt(Keys::SESSION_COUNT, 0);
}

int UseStatsManager::GetTotalNumberOfPlays() const {
    return Vexlin::GetInt(Keys::TOTAL_NUMBER_OF_PLAYS, 0);
}

int UseStatsManager::GetInterstitialsWatched() const {
    return Vexlin::GetInt(Keys::INTERSTITIALS_WATCHED, 0);
}

int64_t UseStatsManager::GetInstallTime() const {
    return Vexlin::GetLong(Keys::INSTALL_TIME, 0);
}

int64_t UseStatsManager::GetTimeSinceInstallTime() const {
    // Adding the negated unsigned value is a subtraction that wraps. Now at 5000 and an install
    // time of 2000 give 3000.
    return Sum(GetEpochTimeMills(), -static_cast<uint64_t>(GetInstallTime()));
}

int64_t UseStatsManager::GetTimeSinceSessionStartTime() const {
    // Negative when the clock was set back to before the session's start.
    return GetEpochTimeMills() - m_sessionStartTime;
}

int64_t UseStatsManager::GetAccumulativeSessionTime() const {
    // A clock that was set back must not take away time already played.
    const int64_t session = m_sessionOpen ? std::max<int64_t>(GetTimeSinceSessionStartTime(), 0) : 0;
    return Sum(Vexlin::GetLong(Keys::ACCUMULATIVE_SESSION_TIME, 0), session);
}

int64_t UseStatsManager::GetAccumulativeSessionTimeSeconds() const {
    return GetAccumulativeSessionTime() / TimeUtils::SECOND;
}

bool UseStatsManager::GetHasBeenUpdated() const {
    // The comparison is with the first version, not the previous one, so this stays true on later
    // boots of an update.
    return Vexlin::GetString(Keys::ORIGINAL_INSTALL_VERSION, "") != Application::GetApplicationVersion();
}

void UseStatsManager::SendSessionLengthAnalytic() const {
    const auto params = SessionLengthParams();
    if (!params.empty()) Keystone::Instance().Analytics().SendEvent(VXAnalytics::Events::SESSION_LENGTH, params);
}

std::vector<VXAnalytics::Param> UseStatsManager::SessionLengthParams() const {
    const int64_t now = GetEpochTimeMills();
    const int64_t length = now - m_sessionStartTime;
    // This also drops negative lengths. The empty result is what stops SendSessionLengthAnalytic
    // from sending an event.
    if (length <= TimeUtils::SECOND) return {};
    const Keystone& keystone = Keystone::Instance();
    std::vector<VXAnalytics::Param> params{{Params::START_TIME, m_sessionStartTime},
                                           {Params::END_TIME, now},
                                           {Params::SESSION_LENGTH, length},
                                           {Params::AD_SHOWING, keystone.Ads().IsAdShowing()}};
    if (const engine::Object* canvas = keystone.Core().GetCanvas()) AddTopmostItems(*canvas, params);
    return params;
}

} // namespace VXCore
