#include "backend/transport/response_callback_dispatcher.h"

#include "engine/scene/template.h"

namespace HTTP {

ResponseCallbackDispatcher& ResponseCallbackDispatcher::Singleton() {
    if (!s_singleton) {
        engine::Object& object = engine::CreateObject("HTTPResponseCallbackDispatcher");
        object.KeepAcrossScenes();
        s_singleton = object.Add<ResponseCallbackDispatcher>();
    }
    return *s_singleton;
}

void ResponseCallbackDispatcher::OnFrame() {
    while (!m_requests.empty()) {
        Request request = std::move(m_requests.front());
        m_requests.pop_front();
        if (request.m_completedCallback) request.m_completedCallback(request);
    }
}

} // namespace HTTP
