#pragma once

namespace VXRating {
class RatingsManager;
}

namespace VXCore {

struct RatingAccess {
    /// Shows the rating pop-up when its rules allow.
    void TryShowRatingPopUp() const;

    VXRating::RatingsManager* m_ratingsManager = nullptr;
};

} // namespace VXCore
