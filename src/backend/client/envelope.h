#pragma once

#include "backend/transport/http_request.h"

namespace VXServer {

/// What an answer's body comes to: either an error or the resources of a success.
struct Envelope {
    /// Decodes the body, and then the "response" text inside it. Safe on any thread.
    static Envelope Open(const HTTP::Response& response);

    /// The error table for the callers; nothing for a success.
    std::optional<json::Table> m_error;
    /// The inner code was 0, of which the callers hear nothing.
    bool m_silent = false;
    json::Table m_resources;
    /// The back end's clock, in ms since the Unix epoch.
    std::optional<int64_t> m_time;
};

} // namespace VXServer
