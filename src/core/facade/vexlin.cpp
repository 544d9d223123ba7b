/*
 * Holds the Vexlin operations that do more than forward a call.
 */
#include "core/facade/vexlin.h"

#include "core/stats/use_stats_manager.h"
#include "platform/platform.h"

int Vexlin::IncrementAndSetInt(Key key, Key subKey, int increment) {
    // Added in 64 bits, as an int sum could overflow, which is undefined; 2147483647 + 1 becomes
    // -2147483648 in the cast.
    const int sum = static_cast<int>(int64_t{GetInt(key, 0, subKey)} + increment);
    SetInt(key, sum, subKey);
    return sum;
}

void Vexlin::ShowRewardAd(const std::string& location, engine::Action success, const engine::Action& fail) {
    const bool online = platform::Get().m_http.IsOnline();
    const bool hasVideo = Services().Ads().CanShowRewardAd(location);
    // Being offline takes precedence over having no video, so the player then gets the pop-up
    // without an override text.
    if (!online) {
        ShowPopUpInfo();
    } else if (!hasVideo) {
        ShowPopUpInfo({}, GetLocalisedText("PopupNoConnection.NoAdToShow"));
    } else {
        // The callback may run after this returns, so it takes `success` over by move.
        Services().Ads().ShowRewardAd(location, [success = std::move(success)](VXAds::VideoResult result) {
            if (result == VXAds::VideoResult::Finished) success();
            if (result == VXAds::VideoResult::FailedNoInternet) ShowPopUpInfo();
        });
    }
    if (fail) fail();
}

void Vexlin::RecordNewPlay() {
    if (VXCore::UseStatsManager* stats = Core().GetUseStats()) stats->RecordANewPlay();
}
