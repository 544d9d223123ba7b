#pragma once

#include "services/consent/gdpr_manager.h"
#include "services/rating/ratings_manager.h"

namespace content {

/// The consent text and its pop-up.
void BuildConsentHook(VXGDPR::GDPRInterface& hook);
void BuildRatingHook(VXRating::RatingInterface& hook);

} // namespace content
