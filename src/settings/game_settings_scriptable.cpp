/*
 * Builds the built-in document from a JSON resource of the app: the text is decoded, its
 * "settings" table is looked up, and a new GameSettings parses that table.
 */
#include "settings/game_settings_scriptable.h"

#include "core/json/json.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace VXGameSettings {

std::shared_ptr<GameSettingsScriptable> GameSettingsScriptable::LoadBuiltIn() {
    constexpr std::string_view RESOURCE = "Documents/settings";
    // A failed read becomes empty text, so the table check below covers it too.
    const json::Value documents = VXServer::JSON::JsonDecode(platform::Get().m_resources.Read(RESOURCE).value_or(""));
    const auto* table = documents.At("settings").As<json::Table>();
    if (!table) {
        platform::LogWarning("The built-in settings, {}, cannot be read", RESOURCE);
        return nullptr;
    }
    auto asset = std::make_shared<GameSettingsScriptable>();
    asset->gameSettings = std::make_shared<GameSettings>();
    asset->gameSettings->ParseResponse(*table, true);
    return asset;
}

} // namespace VXGameSettings
