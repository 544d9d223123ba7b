#pragma once

#include "backend/client/request.h"

namespace VXServer {

/// The arguments of one request, and how it is queued.
struct BaseOptions {
    BaseOptions() = default;
    explicit BaseOptions(int64_t cacheTimeOut, std::string requestGroupId = {})
        : m_cacheTimeOut(cacheTimeOut), m_requestGroupId(std::move(requestGroupId)) {}
    virtual ~BaseOptions() = default;

    virtual void UpdateArgs(json::Table& args) const;

    /// Adds the arguments to the request and queues it.
    void Queue(Request request, ErrorCallback error, ResponseCallback success, ResponseCallback cache = {}) const;

    int m_limit = 1000;
    /// Sent when 0 or more.
    int m_hitsSize = -1;
    int m_orderSize = -1;
    std::optional<std::string> m_sortBy = "new";
    std::optional<std::string> m_filterBy;
    std::optional<std::string> m_queryText;
    /// Milliseconds for which a cached answer takes the place of a send.
    int64_t m_cacheTimeOut = 0;
    std::string m_requestGroupId;
};

} // namespace VXServer
