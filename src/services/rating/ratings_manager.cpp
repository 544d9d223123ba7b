/*
 * Opens the rating pop-up when a chain of conditions holds, and remembers that it did. Missing
 * settings or stats count as a refusal.
 */
#include "services/rating/ratings_manager.h"

#include "core/facade/vexlin.h"
#include "core/save/service_buckets.h"
#include "core/stats/use_stats_manager.h"
#include "services/rating/rate_pop_up.h"
#include "settings/game_settings.h"

namespace VXRating {

void RatingsManager::TryShowRatingsPopUp() const {
    if (Vexlin::GetBool(VXCore::BucketRating::RATING_SHOWN, false)) return;
    const auto settings = Vexlin::GetGameSettings();
    if (!settings || !VXGameSettings::RatingExtension::GetRatingEnabled(*settings->ratingsSettings)) return;
    const VXCore::UseStatsManager* stats = VXCore::Keystone::Instance().Core().GetUseStats();
    if (!stats || stats->GetHasBeenUpdated()) return;
    // The limit is inclusive: with 5, the fifth play is enough.
    if (stats->GetTotalNumberOfPlays() < settings->ratingsSettings->showAfterXGames) return;
    if (m_delegate && VXCore::PopUpBase::ShowPopup<RatePopUp>(m_delegate->GetRatingTemplateObject())) {
        // Saved only once the pop-up has opened, so a failed attempt leaves the next call free to
        // try.
        Vexlin::SetBool(VXCore::BucketRating::RATING_SHOWN, true);
    }
}

} // namespace VXRating
