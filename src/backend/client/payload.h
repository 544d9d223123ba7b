#pragma once

#include "backend/client/auth_details.h"
#include "backend/client/request_queue.h"
#include "backend/transport/http_request.h"

// How a request looks on the wire.
namespace VXServer {

/// The request's URL without a query.
std::string CreateAuthURLPrefix(const std::string& baseURI, const Request& request);

/// Equal for requests with the same URL and arguments, in this run and in later ones. Nothing for a request that
/// cannot be written as JSON.
std::optional<std::string> CreateQueueKey(const QueueItem& item);

/// What every request carries. Records `uri` in the request and, the first time, its hash.
json::Table CreateAuthPayload(const AuthDetails& auth, Request& request, const std::string& uri);

/// The payload as a query string.
std::string SerializePayload(const json::Table& payload);

/// The exchange for one send: the payload is the query of a GET, and the body of anything else.
HTTP::Request CreateExchange(const AuthDetails& auth, Request& request, const std::string& baseURI);

} // namespace VXServer
