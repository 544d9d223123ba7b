#pragma once

#include "engine/scene/event.h"
#include "engine/scene/routine.h"
#include "platform/phone.h"

namespace VXCore {

struct NativeReviewRequest {
    /// Where the platform has no prompt of its own, this waits a frame and calls neither callback.
    static engine::Routine RequestReview(engine::Action /*failedCallback*/, engine::Action showedCallback) {
        const bool shown = platform::phone::RequestReview();
        co_await engine::NextFrame();
        if (shown) engine::CallOnce(showedCallback);
    }
};

} // namespace VXCore
