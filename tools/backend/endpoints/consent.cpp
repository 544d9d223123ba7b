/*
 * Merges a list of consents into the player's single consent record, matching them by id and
 * comparing device times, and answers with the stored record.
 */
#include "backend/endpoints/endpoints.h"

namespace devserver {

// The record holds one entry for each consent id. Requests are retried, so only a newer entry replaces one.
Reply UpdateConsent(Context& context) {
    constexpr auto TYPE = "gdpr_consent_record";
    // A missing key yields null here, so it is refused along with any other non-list.
    const Json& list = context.m_arguments["consent_list"];
    if (!list.is_array()) return Refuse(400, "The consent list is missing");
    Json record = context.m_store.PlayerDocument(context.m_playerId, TYPE);
    if (record.is_null()) {
        record = {{"object_id", "consent_" + context.m_playerId}, {"object_type", TYPE}, {"consents", Json::array()}};
    }
    Json& held = record["consents"];
    for (const Json& entry : list) {
        const std::string id = TextAt(entry, "consent_id");
        if (id.empty() || !entry.value("device_time", Json()).is_number_integer()) {
            // The record is still a local copy, so one bad entry leaves the stored record
            // untouched, even if earlier entries were already merged.
            return Refuse(400, "A consent lacks its id or its time");
        }
        const auto same =
            std::find_if(held.begin(), held.end(), [&](const Json& e) { return TextAt(e, "consent_id") == id; });
        // With a held time of 100, a retry at 100 or a late 90 changes nothing, while 120 replaces
        // the entry.
        if (same == held.end()) {
            held.push_back(entry);
        } else if ((*same)["device_time"] < entry["device_time"]) {
            *same = entry;
        }
    }
    return Answer(Resources(std::vector<Json>(1, context.m_store.PutPlayerDocument(context.m_playerId, record))));
}

} // namespace devserver
