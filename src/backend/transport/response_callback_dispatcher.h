#pragma once

#include <deque>

#include "backend/transport/http_request.h"
#include "engine/scene/component.h"

namespace HTTP {

/// Once a frame, hands each completed request to its callback, in the order of completion. Exchanges are polled
/// on the main thread, so the queue needs no lock.
class ResponseCallbackDispatcher : public engine::Component {
public:
    /// Made on first use; survives scene changes.
    static ResponseCallbackDispatcher& Singleton();

    void Enqueue(Request request) { m_requests.push_back(std::move(request)); }

private:
    void OnFrame() override;

    static inline engine::Ref<ResponseCallbackDispatcher> s_singleton;
    std::deque<Request> m_requests;
};

} // namespace HTTP
