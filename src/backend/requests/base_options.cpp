/*
 * Turns a set of options into request arguments and queues the request on the server that Keystone
 * holds. Queue calls the virtual UpdateArgs, so a derived options type gets its own arguments sent
 * without needing a Queue of its own.
 */
#include "backend/requests/base_options.h"

#include "core/facade/keystone.h"

namespace VXServer {

// Default options write just limit 1000 and sort_by "new". A text that is set but empty is still
// written.
void BaseOptions::UpdateArgs(json::Table& args) const {
    args.Set("limit", m_limit);
    if (m_sortBy) args.Set("sort_by", *m_sortBy);
    if (m_hitsSize >= 0) args.Set("hits_size", m_hitsSize);
    if (m_orderSize >= 0) args.Set("order_size", m_orderSize);
    if (m_queryText) args.Set("query_text", *m_queryText);
    if (m_filterBy) args.Set("filter_by", *m_filterBy);
}

void BaseOptions::Queue(Request request, ErrorCallback error, ResponseCallback success, ResponseCallback cache) const {
    // Must run before the request is moved into AddRequest below.
    UpdateArgs(request.m_requestData.m_args);
    VXCore::Keystone::Instance().Server().AddRequest(std::move(request), m_requestGroupId, std::move(error),
                                                     std::move(success), std::move(cache), m_cacheTimeOut);
}

} // namespace VXServer
