#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "backend/exchange.h"

namespace devserver {

using Json = nlohmann::ordered_json;

/// The object in `text`; an empty one when the text holds anything else.
Json ParseObject(std::string_view text);
/// The text under `key`; empty when there is none.
std::string TextAt(const Json& object, const std::string& key);

/// The authentication payload of a call: the query of a GET, else the body.
Json PayloadOf(const Call& call);
/// The arguments inside a payload's "request_data".
Json ArgumentsOf(const Json& payload);

/// The "resources" of an answer with these documents, each under its object id.
Json Resources(const std::vector<Json>& hits, const std::vector<Json>& helpers = {});
/// The normal envelope. `code` is the inner status; the HTTP status is 200.
Reply Answer(const Json& resources, int code = 200);
/// The error envelope.
Reply Refuse(int status, const std::string& message);

} // namespace devserver
