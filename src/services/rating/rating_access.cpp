#include "core/facade/rating_access.h"

namespace VXCore {

void RatingAccess::TryShowRatingPopUp() const {}

} // namespace VXCore
