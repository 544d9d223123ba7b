/*
 * Creates, reads and updates player documents. Creation hands out the key with which the player's
 * later requests are signed; reading and updating share one answer, which also refuses access to
 * another player's id.
 */
#include "backend/endpoints/endpoints.h"

namespace devserver {
namespace {

constexpr int CREATED = 201;
constexpr int UPDATED = 203;
constexpr int FORBIDDEN = 403;

// Keys absent from the source keep their old value in the target, so a partial update is possible,
// and keys outside the list are ignored.
void CopyKeys(const Json& from, Json& to, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (from.contains(key)) to[key] = from[key];
    }
}

/// The player, with the consent record as a helper once there is one.
Reply AnswerWithPlayer(const Context& context, int code) {
    // The signature proves who is asking, not whom the path names, so "users/12ab" signed by
    // another player ends here.
    if (context.m_object != context.m_playerId) return Refuse(FORBIDDEN, "That is another player");
    std::vector<Json> helpers;
    const Json consents = context.m_store.PlayerDocument(context.m_playerId, "gdpr_consent_record");
    if (!consents.is_null()) helpers.push_back(consents);
    const std::vector<Json> hits(1, context.m_store.PlayerDocument(context.m_playerId, "player"));
    return Answer(Resources(hits, helpers), code);
}

} // namespace

Reply CreatePlayer(Context& context) {
    if (TextAt(context.m_payload, "install_id").empty()) return Refuse(400, "The install id is missing");
    const std::string id = context.m_store.AddPlayer();
    Json player = {{"object_id", id}, {"object_type", "player"}, {"status", "active"}, {"player_type", "guest_player"}};
    CopyKeys(context.m_payload, player, {"install_id", "locale", "vendor_id", "client_ab_groups"});
    Json resources = Resources(std::vector<Json>(1, context.m_store.PutPlayerDocument(id, player)));
    // Added after the document is stored, so the key goes into the answer but not into the player
    // document.
    resources["creation_key"] = context.m_store.CreationKey(id);
    return Answer(resources, CREATED);
}

Reply GetPlayer(Context& context) {
    return AnswerWithPlayer(context, 200);
}

Reply UpdatePlayer(Context& context) {
    // For another player's id the write is skipped, and the shared answer below turns into the
    // 403.
    if (context.m_object == context.m_playerId) {
        Json player = context.m_store.PlayerDocument(context.m_playerId, "player");
        CopyKeys(context.m_arguments, player, {"country", "push_notification_token", "advertising_id", "vendor_id"});
        context.m_store.PutPlayerDocument(context.m_playerId, player);
    }
    return AnswerWithPlayer(context, UPDATED);
}

} // namespace devserver
