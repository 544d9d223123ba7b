/*
 * Appends a player's batch of events to that player's one log document and answers with empty
 * resource lists.
 */
#include "backend/endpoints/endpoints.h"

namespace devserver {

// Only the latest events are kept: enough to look at, and the store stays small.
Reply RecordAnalytics(Context& context) {
    constexpr size_t KEPT_EVENTS = 300;
    // A missing "events" becomes null, which is no array and so is refused like any other wrong
    // type.
    const Json batch = context.m_arguments.value("events", Json());
    if (!batch.is_array()) return Refuse(400, "\"events\" must be a list");

    const Json log = context.m_store.PlayerDocument(context.m_playerId, "analytics_log");
    Json events = log.is_null() ? Json::array() : log["events"];
    events.insert(events.end(), batch.begin(), batch.end());
    // The oldest are at the front: 290 held and 20 new make 310, so the first 10 go.
    if (events.size() > KEPT_EVENTS) events.erase(events.begin(), events.end() - KEPT_EVENTS);
    context.m_store.PutPlayerDocument(context.m_playerId, {{"object_id", "analytics_" + context.m_playerId},
                                                           {"object_type", "analytics_log"},
                                                           {"events", std::move(events)}});
    return Answer(Resources({}, {}));
}

} // namespace devserver
