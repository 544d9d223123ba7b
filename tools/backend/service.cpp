/*
 * Answers calls without knowing about the network. Under one lock, each call first picks up
 * changes to the documents file, then is routed to the first matching endpoint, with its signature
 * checked where the endpoint asks for it, and finally the store is saved before the reply goes
 * out. Direct users of the store take the same lock.
 */
#include "backend/service.h"

#include "backend/endpoints/endpoints.h"
#include "core/utils/crypto.h"
#include "platform/config.h"
#include "platform/log.h"

namespace devserver {
namespace {

constexpr int UNAUTHORIZED = 401;
constexpr int NOT_FOUND = 404;
constexpr int INTERNAL_ERROR = 500;

/// What stands in place of the pattern's "*"; nothing when the path does not match.
std::optional<std::string> Match(std::string_view pattern, const std::string& path) {
    // An exact match gives an empty string, which differs from no value: the caller tests for
    // presence, not content.
    if (!pattern.ends_with('*')) return path == pattern ? std::optional<std::string>("") : std::nullopt;
    pattern.remove_suffix(1);
    return path.starts_with(pattern) ? std::optional(path.substr(pattern.size())) : std::nullopt;
}

/// Why the payload does not prove that its player asked for this path; empty when it does.
std::string FindForgery(const Store& store, const Json& payload, const std::string& path) {
    const std::string key = store.CreationKey(TextAt(payload, "auth_player_id"));
    const std::string data = TextAt(payload, "request_data");
    if (key.empty()) return "Unknown player";
    // The hash covers the text of request_data exactly as sent, so it is computed before that text
    // is parsed.
    if (TextAt(payload, "request_data_hash") != VXCore::Crypto::GetHMAC(key, data)) return "Wrong request hash";
    // Ties the signature to this path. The added slash makes the match begin at a segment: a uri
    // ending in "/bank" fits "bank", one ending in "/mybank" does not.
    if (!TextAt(ParseObject(data), "uri").ends_with("/" + path)) return "The hash is for another request";
    return "";
}

} // namespace

Service::Service(const platform::Path& stateFile, platform::Path documentsFile)
    : m_store(stateFile), m_documentsFile(std::move(documentsFile)) {
    // Documents have to load at the start, since there are no earlier ones to fall back on; later
    // failures just log a warning.
    if (!FollowDocumentsFile()) throw platform::SetupError(m_documentsFile.string() + " holds no documents");
    // An unwritable state file shows up here rather than at the first call.
    if (!m_store.Save()) throw platform::SetupError(stateFile.string() + " cannot be written");
}

bool Service::FollowDocumentsFile() {
    std::string text = platform::ReadFile(m_documentsFile).value_or("");
    // Unchanged text skips the parsing and the store update, which matters because this runs on
    // every call.
    if (!text.empty() && text == m_documentsText) return true;
    const Json documents = ParseObject(text)["cached_objects"];
    // Neither the store nor the remembered text has changed yet, so the last good documents stay
    // in use.
    if (!documents.is_object()) return false;
    m_store.SetDocuments(documents);
    m_documentsText = std::move(text);
    return true;
}

Reply Service::Handle(const Call& call) {
    const std::lock_guard lock(m_mutex);
    if (!FollowDocumentsFile())
        platform::LogWarning("{} holds no documents; serving the last", m_documentsFile.string());
    const Reply reply = Route(call);
    // Saved before the reply is returned, so a client is not told of success for a change that
    // failed to reach the disk.
    return m_store.Save() ? reply : Refuse(INTERNAL_ERROR, "The change could not be stored");
}

// The mutex is not recursive: calling Handle or WithStore from within `use` would deadlock.
void Service::WithStore(const std::function<void(Store&)>& use) {
    const std::lock_guard lock(m_mutex);
    use(m_store);
    m_store.Save();
}

Reply Service::Route(const Call& call) {
    for (const Endpoint& endpoint : Endpoints()) {
        const auto object = Match(endpoint.m_path, call.m_path);
        // A known path with the wrong method also moves on, and ends as 404 if no later entry
        // fits.
        if (!object || endpoint.m_method != call.m_method) continue;

        Context context{.m_store = m_store, .m_host = call.m_host, .m_object = *object, .m_payload = PayloadOf(call)};
        context.m_arguments = ArgumentsOf(context.m_payload);
        if (endpoint.m_access == Endpoint::SIGNED) {
            const std::string forgery = FindForgery(m_store, context.m_payload, call.m_path);
            if (!forgery.empty()) return Refuse(UNAUTHORIZED, forgery);
            // Set after the check has passed, so endpoints can rely on this id as the signer's.
            context.m_playerId = TextAt(context.m_payload, "auth_player_id");
        }
        return endpoint.m_answer(context);
    }
    return Refuse(NOT_FOUND, "No such endpoint");
}

} // namespace devserver
