/*
 * Passes the request to the ratings manager, or does nothing without one.
 */
#include "core/facade/rating_access.h"

#include "services/rating/ratings_manager.h"

namespace VXCore {

void RatingAccess::TryShowRatingPopUp() const {
    if (m_ratingsManager) m_ratingsManager->TryShowRatingsPopUp();
}

} // namespace VXCore
