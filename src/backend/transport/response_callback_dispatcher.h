#pragma once

#include <deque>
#include <mutex>

#include "backend/transport/http_request.h"
#include "engine/scene/component.h"

namespace HTTP {

/// Once a frame, hands each completed request to its callback, in the order of completion. The queue is locked, so
/// that a transport which completes exchanges on its own thread may enqueue them.
class ResponseCallbackDispatcher : public engine::Component {
public:
    /// Made on first use; survives scene changes.
    static ResponseCallbackDispatcher& Singleton();

    void Enqueue(Request request);

private:
    void OnFrame() override;
    std::optional<Request> Dequeue();

    static inline engine::Ref<ResponseCallbackDispatcher> s_singleton;
    std::mutex m_lock;
    std::deque<Request> m_requests;
};

} // namespace HTTP
