#pragma once

#include <functional>
#include <map>
#include <string>

namespace devserver {

/// One HTTP request as it arrived.
struct Call {
    std::string m_method;
    std::string m_host;
    /// Decoded, and without its leading slash: "users/12ab".
    std::string m_path;
    /// The path and the query, as they were sent.
    std::string m_target;
    std::map<std::string, std::string> m_query;
    std::string m_contentType;
    std::string m_body;
};

struct Reply {
    int m_status = 200;
    std::string m_body;
    std::string m_contentType = "application/json";
};

/// Runs on the server's threads, several at a time.
using CallHandler = std::function<Reply(const Call&)>;

} // namespace devserver
