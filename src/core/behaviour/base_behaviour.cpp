/*
 * Starts image downloads for a component and remembers their cancel keys, so that they can be
 * ended together.
 */
#include "core/behaviour/base_behaviour.h"

namespace VXCore {

void BaseBehaviour::ImageRequest(const std::string& url, WebImage::SuccessCallback callback,
                                 WebImage::FailedCallback failedCallback, WebImage::ProgressCallback progressCallback,
                                 const std::string& cancelKey, float requestTimeout) {
    // A download with an empty key is not noted, so CancelRequests does not reach it.
    if (!cancelKey.empty()) m_imageRequests.push_back(cancelKey);
    WebImage::Request(url, std::move(callback), std::move(failedCallback), std::move(progressCallback), cancelKey,
                      requestTimeout);
}

void BaseBehaviour::CancelRequests() {
    // The member is emptied before the loop, so a repeated call finds nothing left.
    for (const std::string& key : std::exchange(m_imageRequests, {})) WebImage::CancelRequest(key);
}

} // namespace VXCore
