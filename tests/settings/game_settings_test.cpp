/*
 * Checks how a settings document is parsed, saved and completed. JSON text is turned into a
 * document, sections it lacks are filled in from the built-in one, and the outcome is compared
 * with what was sent or built in. Much depends on telling a section that was left out from one
 * that was sent empty or switched off, for which the raw answer is kept beside the parsed fields.
 */
#include "settings/game_settings.h"

#include "core/json/text.h"
#include "settings/game_settings_scriptable.h"
#include "settings/missing_sections.h"
#include "support/engine_test.h"

namespace {

using namespace VXGameSettings;

std::shared_ptr<GameSettings> Parsed(std::string_view text) {
    auto settings = std::make_shared<GameSettings>();
    settings->ParseResponse(json::Read(text).value().TableOrEmpty(), true);
    return settings;
}

/// Fails for each value of `written` that did not reach a field: a misspelt key or a wrong type.
void ExpectTaken(const json::Value& written, const json::Value& taken, const std::string& path) {
    // Recursion follows the written side, so a field that exists just in the parsed document is no
    // failure. Plain values are compared as JSON text, which makes the number 1 differ from the
    // string "1".
    if (const auto* table = written.As<json::Table>()) {
        for (const auto& [key, value] : *table) ExpectTaken(value, taken.At(key), path + "." + key);
    } else if (const auto* list = written.As<json::List>()) {
        // Has to stop this call on a mismatch, as the loop below indexes both lists by the size of
        // the first.
        ASSERT_EQ(list->size(), taken.ListOrEmpty().size()) << path;
        for (size_t i = 0; i < list->size(); ++i) ExpectTaken((*list)[i], taken.ListOrEmpty()[i], path);
    } else {
        EXPECT_EQ(json::Write(written), json::Write(taken)) << path;
    }
}

class GameSettingsTest : public EngineTest {
protected:
    std::shared_ptr<GameSettings> m_builtIn = GameSettingsScriptable::LoadBuiltIn()->gameSettings;
};

TEST_F(GameSettingsTest, EveryValueOfTheBuiltInDocumentReachesAField) {
    ExpectTaken(*m_builtIn->ResponseData(), m_builtIn->SaveFields(), "settings");
}

TEST_F(GameSettingsTest, APartialRecordKeepsItsDefaultsAndTheAndroidVariantWins) {
    const auto settings = Parsed(R"({"gdpr":{"enabled":true}, "adSettings":{}, "adSettingsAndroid":{},
                                     "forceConnectionSettings":{}})");
    EXPECT_TRUE(settings->gdpr->enabled);
    EXPECT_EQ(settings->gdpr->euCountries.size(), 29u);
    EXPECT_EQ(settings->gameplaySettings, nullptr);
    // The Android record wins by being present, even though it is empty; where none was sent, the
    // general record is used.
    EXPECT_EQ(GameSettingsExtensions::GetAdSettings(*settings), settings->adSettingsAndroid);
    EXPECT_EQ(GameSettingsExtensions::GetForceConnectionSettings(*settings), settings->forceConnectionSettings);
}

TEST_F(GameSettingsTest, AnotherGamesDocumentIsNeverNewer) {
    EXPECT_TRUE(Parsed(R"({"gameID":"fraywork", "updated_on":9})")->IsNewer(m_builtIn.get()));
    // Both documents carry the same date, so the game's id alone makes the difference.
    EXPECT_FALSE(Parsed(R"({"gameID":"other", "updated_on":9})")->IsNewer(m_builtIn.get()));
}

TEST_F(GameSettingsTest, MissingSectionsComeFromTheBuiltInDocumentUnlessTheirAbsenceMeansSomething) {
    const auto received = Parsed(R"({"gameplaySettings":{"repeatLastXLevels":77}, "adSettings":{},
                                     "upgrades":{"armyUpgradeSettings":{"cost":{"initialValue":5}}}})");
    // Filling in works inside sections too: the sent 77 and 5 stay while missing neighbours are
    // added. Some gaps are kept, such as the level cap, the prize box and the empty ad settings,
    // because there an absence is itself an answer.
    const auto settings = WithMissingSections(received, *m_builtIn);

    EXPECT_EQ(settings->gameplaySettings->repeatLastXLevels, 77);
    EXPECT_EQ(settings->upgrades->armyUpgradeSettings->cost->initialValue, 5);

    EXPECT_TRUE(settings->economySettings->SaveFields() == m_builtIn->economySettings->SaveFields());
    EXPECT_EQ(settings->playerLevels.size(), m_builtIn->playerLevels.size());
    EXPECT_NE(settings->gameplaySettings->archerSettings, nullptr);
    EXPECT_NE(settings->upgrades->armyUpgradeSettings->value, nullptr);

    EXPECT_EQ(settings->upgrades->armyUpgradeSettings->levelCapSettings, nullptr);
    EXPECT_EQ(settings->gameplaySettings->prizeBoxSettings, nullptr);
    EXPECT_TRUE(settings->adSettings->interstitialLocationSettings.empty());
    EXPECT_EQ(received->economySettings, nullptr) << "the cache keeps what the back end sent";
}

TEST_F(GameSettingsTest, ASectionThatTheDocumentMakesForItselfIsBuiltInUnlessTheAnswerCarriesIt) {
    // The built-in document asks for consent and ratings, and schedules a notification.
    const auto asks = [](const GameSettings& settings) {
        return std::tuple(settings.gdpr->enabled, settings.ratingsSettings->androidEnabled,
                          settings.pushNotificationInfos.size());
    };
    ASSERT_EQ(asks(*m_builtIn), std::tuple(true, true, 1u));

    const auto leftOut = Parsed(R"({"gameID":"fraywork", "economySettings":{}})");
    EXPECT_EQ(asks(*WithMissingSections(leftOut, *m_builtIn)), std::tuple(true, true, 1u));

    const auto switchedOff = Parsed(R"({"gdpr":{"enabled":false}, "ratingsSettings":{"androidEnabled":false},
                                        "pushNotificationInfos":[]})");
    EXPECT_EQ(asks(*WithMissingSections(switchedOff, *m_builtIn)), std::tuple(false, false, 0u));

    // Without its answer, as from an older cache file, a made record reads as sent.
    auto restored = std::make_shared<GameSettings>();
    // Parsing leftOut made default gdpr and ratings records, and saving wrote them out as if sent.
    // Restored alone, they read as switched off; restored with the answer, which does not name
    // them, they give way to the built-in ones.
    restored->RestoreFields(leftOut->SaveFields());
    EXPECT_EQ(asks(*WithMissingSections(restored, *m_builtIn)), std::tuple(false, false, 0u));
    restored->RestoreFields(leftOut->SaveFields(), leftOut->ResponseData());
    EXPECT_EQ(asks(*WithMissingSections(restored, *m_builtIn)), std::tuple(true, true, 1u));
}

} // namespace
