#pragma once

#include <string>
#include <vector>

#include "core/images/web_image.h"
#include "engine/scene/object.h"

namespace VXCore {

/// A component whose image downloads end with it.
class BaseBehaviour : public engine::Component {
public:
    /// See `WebImage::Request`.
    void ImageRequest(const std::string& url, WebImage::SuccessCallback callback,
                      WebImage::FailedCallback failedCallback = {}, WebImage::ProgressCallback progressCallback = {},
                      const std::string& cancelKey = "default_url", float requestTimeout = WebImage::NO_TIMEOUT);
    void CancelRequests();

protected:
    /// An override must call this one.
    void OnDestroy() override { CancelRequests(); }

private:
    std::vector<std::string> m_imageRequests;
};

namespace SceneObjectExtensions {

template <class T>
T* GetComponentInSelfOrFirstParent(const engine::Object& object) {
    return object.GetInParents<T>();
}

} // namespace SceneObjectExtensions
} // namespace VXCore
