/*
 * Reads what clients send and builds the replies. The readers turn malformed or missing input into
 * empty values, so they can be chained without checks in between. A normal reply carries JSON
 * inside JSON: the inner response is itself a text member of the outer object.
 */
#include "backend/wire.h"

#include "platform/clock.h"

namespace devserver {
namespace {

constexpr int MAX_DEPTH = 64;

std::string Dump(const Json& value) {
    // Bytes that are not UTF-8 come out as the replacement character, where the default handler
    // would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json ById(const std::vector<Json>& documents) {
    Json table = Json::object();
    for (const Json& document : documents) table[TextAt(document, "object_id")] = document;
    return table;
}

} // namespace

Json ParseObject(std::string_view text) {
    // Copying a value recurses, so what lies too deep is left out.
    const auto isShallow = [](int depth, Json::parse_event_t, Json&) { return depth < MAX_DEPTH; };
    // With exceptions off, malformed text gives a discarded value, which is no object either.
    Json value = Json::parse(text, isShallow, false);
    return value.is_object() ? value : Json::object();
}

std::string TextAt(const Json& object, const std::string& key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

Json PayloadOf(const Call& call) {
    return call.m_method == "GET" ? Json(call.m_query) : ParseObject(call.m_body);
}

Json ArgumentsOf(const Json& payload) {
    // A missing "args" is inserted as null and then becomes the empty object.
    Json arguments = ParseObject(TextAt(payload, "request_data"))["args"];
    return arguments.is_object() ? arguments : Json::object();
}

Json Resources(const std::vector<Json>& hits, const std::vector<Json>& helpers) {
    // The table holds a repeated id once, so the sequence of hits is kept apart.
    Json order = Json::array();
    for (const Json& hit : hits) order.push_back(TextAt(hit, "object_id"));
    return {{"hits", ById(hits)}, {"order", order}, {"helper_objects", ById(helpers)}};
}

Reply Answer(const Json& resources, int code) {
    const Json response = {{"status", {{"code", code}, {"message", "OK"}}},
                           {"resources", resources},
                           {"time", platform::Clock::MachineEpochMillis()}};
    return {.m_body = Dump({{"response", Dump(response)}})};
}

Reply Refuse(int status, const std::string& message) {
    return {.m_status = status, .m_body = Dump({{"message", message}, {"status", status}})};
}

} // namespace devserver
