#pragma once

#include "backend/wire.h"
#include "platform/files.h"

namespace devserver {

/// What the back end knows, kept in one file: the game's documents, and each player's key and own documents.
/// A document's "updated_on" rises whenever its content changes, since clients take only newer copies.
class Store {
public:
    /// Throws platform::SetupError when the file exists and holds something else.
    explicit Store(platform::Path file);

    /// Makes these, by object id, the game's documents.
    void SetDocuments(const Json& documents);
    /// Adds or replaces one of the game's documents.
    void Put(const Json& document);
    /// Null for an unknown id.
    Json Document(const std::string& id) const;
    /// The game's documents of these types, type by type.
    std::vector<Json> OfType(std::initializer_list<std::string_view> types) const;

    /// Gives the new player's id.
    std::string AddPlayer();
    /// The key of the player's request hashes; empty for an unknown player.
    std::string CreationKey(const std::string& playerId) const;
    /// A player has at most one document of each type. Null when there is none.
    Json PlayerDocument(const std::string& playerId, const std::string& type) const;
    /// Gives the document as it was stored.
    Json PutPlayerDocument(const std::string& playerId, const Json& document);

    /// Writes the file when anything has changed. False when that failed.
    bool Save();

private:
    void Replace(Json& held, Json document);

    platform::Path m_file;
    Json m_documents = Json::object();
    Json m_players = Json::object();
    bool m_changed = false;
};

} // namespace devserver
