/*
 * Holds documents and player records as JSON in memory, loads them once when constructed and
 * writes them back only in Save. Both kinds of document go through one replacing step, which
 * stamps them and sets the changed flag. That flag is all Save looks at, so a new way of altering
 * the state has to set it too.
 */
#include "backend/store.h"

#include <fmt/format.h>

#include <random>

#include "platform/clock.h"
#include "platform/config.h"

namespace devserver {
namespace {

constexpr size_t ID_DIGITS = 24;
constexpr size_t KEY_DIGITS = 64;

// One draw gives eight digits, so lengths come in multiples of eight: 24 takes three draws.
std::string RandomHex(size_t digits) {
    std::random_device source;
    std::string text;
    while (text.size() < digits) text += fmt::format("{:08x}", source());
    return text;
}

Json MemberOf(const Json& object, const std::string& key) {
    return object.contains(key) ? object[key] : Json();
}

int64_t TimeAt(const Json& document, const std::string& key, int64_t fallback) {
    const Json time = MemberOf(document, key);
    return time.is_number_integer() ? time.get<int64_t>() : fallback;
}

bool IsTableOfObjects(const Json& table) {
    return table.is_object() && std::all_of(table.begin(), table.end(), [](const Json& v) { return v.is_object(); });
}

} // namespace

Store::Store(platform::Path file) : m_file(std::move(file)) {
    if (!platform::FileExists(m_file)) return;
    Json state = ParseObject(platform::ReadFile(m_file).value_or(""));
    // A missing table becomes null here and fails the check below.
    m_documents = state["documents"];
    m_players = state["players"];
    if (!IsTableOfObjects(m_documents) || !IsTableOfObjects(m_players)) {
        throw platform::SetupError(m_file.string() + " cannot be read");
    }
}

void Store::Replace(Json& held, Json document) {
    const int64_t now = platform::Clock::MachineEpochMillis();
    const int64_t lastUpdate = TimeAt(held, "updated_on", 0);
    document["created_on"] = TimeAt(held, "created_on", now);
    // With the old stamps in place, the comparison sees a difference only in content; a re-sent
    // copy keeps its time.
    document["updated_on"] = lastUpdate;
    if (document == held) return;
    // Rises even if the clock went back: last update 1000 and now 900 give 1001.
    document["updated_on"] = std::max(now, lastUpdate + 1);
    held = std::move(document);
    m_changed = true;
}

void Store::SetDocuments(const Json& documents) {
    Json kept = Json::object();
    for (const auto& [id, document] : documents.items()) {
        if (document.is_object()) Replace(kept[id] = Document(id), document);
    }
    // Replace notices new and altered documents. That leaves removals, and a removal without an
    // addition shows in the size.
    m_changed |= kept.size() != m_documents.size();
    m_documents = std::move(kept);
}

void Store::Put(const Json& document) {
    Replace(m_documents[TextAt(document, "object_id")], document);
}

Json Store::Document(const std::string& id) const {
    return MemberOf(m_documents, id);
}

std::vector<Json> Store::OfType(std::initializer_list<std::string_view> types) const {
    std::vector<Json> found;
    for (const std::string_view type : types) {
        for (const Json& document : m_documents) {
            if (TextAt(document, "object_type") == type) found.push_back(document);
        }
    }
    return found;
}

std::string Store::AddPlayer() {
    const std::string id = RandomHex(ID_DIGITS);
    m_players[id] = {{"creation_key", RandomHex(KEY_DIGITS)}};
    m_changed = true;
    return id;
}

std::string Store::CreationKey(const std::string& playerId) const {
    return TextAt(MemberOf(m_players, playerId), "creation_key");
}

Json Store::PlayerDocument(const std::string& playerId, const std::string& type) const {
    return MemberOf(MemberOf(m_players, playerId), type);
}

Json Store::PutPlayerDocument(const std::string& playerId, const Json& document) {
    // Throws for an unknown player. A type's first document starts from null, so it gets fresh
    // stamps.
    Json& held = m_players.at(playerId)[TextAt(document, "object_type")];
    Replace(held, document);
    return held;
}

bool Store::Save() {
    if (!m_changed) return true;
    const Json state = {{"documents", m_documents}, {"players", m_players}};
    // A failed write leaves the flag set, so the next Save tries again.
    m_changed = !platform::ReplaceFile(m_file, state.dump(1), platform::FileAccess::OWNER_ONLY);
    return !m_changed;
}

} // namespace devserver
