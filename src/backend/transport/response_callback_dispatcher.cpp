/*
 * Passes completed requests from the transport to the frame loop through a locked queue, so that
 * their callbacks run in OnFrame.
 */
#include "backend/transport/response_callback_dispatcher.h"

#include "engine/scene/template.h"

namespace HTTP {

// Request::Send calls this before the exchange starts, so the dispatcher exists by the time an
// answer comes in.
ResponseCallbackDispatcher& ResponseCallbackDispatcher::Singleton() {
    if (!s_singleton) {
        engine::Object& object = engine::CreateObject("HTTPResponseCallbackDispatcher");
        object.KeepAcrossScenes();
        s_singleton = object.Add<ResponseCallbackDispatcher>();
    }
    return *s_singleton;
}

void ResponseCallbackDispatcher::Enqueue(Request request) {
    const std::lock_guard lock(m_lock);
    m_requests.push_back(std::move(request));
}

std::optional<Request> ResponseCallbackDispatcher::Dequeue() {
    const std::lock_guard lock(m_lock);
    if (m_requests.empty()) return std::nullopt;
    Request request = std::move(m_requests.front());
    m_requests.pop_front();
    return request;
}

void ResponseCallbackDispatcher::OnFrame() {
    // The lock is not held while a callback runs, since a callback may send again.
    while (std::optional<Request> request = Dequeue()) {
        // The request is destroyed after this pass, so a callback must copy or move out what it
        // wants to keep. Requests enqueued meanwhile are handled in the same frame, as the loop
        // runs until the queue is empty.
        if (request->m_completedCallback) request->m_completedCallback(*request);
    }
}

} // namespace HTTP
