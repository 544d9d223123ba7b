#pragma once

#include "backend/cache/response_object_handler.h"
#include "backend/requests/base_options.h"
#include "engine/scene/event.h"
#include "engine/scene/per_run.h"

namespace VXServer {

/// Base of the clients through which a service reaches one of the back end's resources.
class BaseServer : public engine::Tracked {
public:
    /// No two clients share it.
    const std::string& GetRequestGroup() const { return m_requestGroupId; }
    /// A client never withdraws a request; its callbacks end with it instead.
    void CancelRequests() {}

protected:
    explicit BaseServer(const std::string& className)
        : m_requestGroupId(className + std::to_string((*s_instanceId)++)) {}

    // Callbacks that pass an outcome on to the delegate for as long as this client lives.
    template <class Delegate>
    ResponseCallback Tell(Delegate& delegate, void (Delegate::*operation)(ResponseObjectHandler&)) {
        return engine::WhileAlive(*this, std::bind_front(operation, &delegate));
    }
    template <class Delegate>
    ErrorCallback Tell(Delegate& delegate, void (Delegate::*operation)()) {
        return engine::WhileAlive(*this, [&delegate, operation](const json::Table&) { (delegate.*operation)(); });
    }

private:
    static inline engine::PerRun<int> s_instanceId;
    std::string m_requestGroupId;
};

} // namespace VXServer
