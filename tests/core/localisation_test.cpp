/*
 * Checks how localised texts are chosen, parsed and looked up. The fixture lays a temporary
 * directory over the resource reader, so a test writes language files, asks a manager to set a
 * language and then reads keys from it. The first test instead parses the shipped files directly
 * and compares them with English.
 */
#include <regex>
#include <set>

#include "core/localisation/localisation_manager.h"
#include "support/engine_test.h"

namespace VXLocalisation {
namespace {

using testing::ElementsAre;
constexpr const char* MISSING = LocalisationManager::FALLBACK_TEXT;

class LocalisationTest : public EngineTest {
protected:
    // The folder must exist before the first Write. Members are initialised before this body runs,
    // so m_folder can already be used here.
    LocalisationTest() {
        std::filesystem::create_directories(m_folder);
        m_platform->m_resources.Override(m_directory.Path());
    }

    void Write(const std::string& id, const std::string& content) {
        platform::ReplaceFile(m_folder / ("Localisation_" + id + ".txt"), content);
    }
    // The text argument is raw JSON, not a quoted string, and the doubled braces are fmt escapes.
    // An id of en, version 1 and {"Id": "en"} give {"locale": "en", "version": 1, "text": {"Id":
    // "en"}}.
    void WriteLanguage(const std::string& id, int version, const std::string& text) {
        Write(id, fmt::format(R"({{"locale": "{}", "version": {}, "text": {}}})", id, version, text));
    }

    /// Each key with the placeholders of its text.
    static std::map<std::string, std::set<std::string>> Shape(const std::string& id) {
        const auto file = platform::Get().m_resources.Read("Configs/Localisation/Localisation_" + id);
        const LocalisedLanguage language = LocalisedLanguage::ParseJsonData(file.value()).value();
        EXPECT_EQ(language.ID(), id);
        const std::regex placeholder(R"(\{\d+\})");
        std::map<std::string, std::set<std::string>> shape;
        for (const auto& [key, text] : language.Strings()) {
            EXPECT_FALSE(text.empty()) << id << " " << key;
            // The set drops order and repeats, so a translation may move or repeat a placeholder
            // but not lose or invent one. Both "{1} of {0}" and "{0}, {1}, {0}" give {0} and {1}.
            shape[key] = {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
        }
        return shape;
    }

    platform::Path m_folder = m_directory.Path() / "Configs/Localisation";
    LocalisationManager m_manager;
};

TEST_F(LocalisationTest, EveryShippedLanguageHasTheSameKeysAndPlaceholders) {
    const auto english = Shape("en");
    for (const char* id : {"de", "es", "fr", "pt_BR"}) EXPECT_THAT(Shape(id), testing::ContainerEq(english)) << id;
}

TEST_F(LocalisationTest, ChoosesTheLanguageThenItsBaseThenEnglish) {
    for (const std::string id : {"en", "zh", "zh_Hant"}) WriteLanguage(id, 1, R"({"Id": ")" + id + "\"}");
    // Each of these three files is unusable in its own way: the first lacks its closing braces,
    // the second has a text for its version and the third names another locale than its file name
    // does.
    Write("it", R"({"locale": "it", "version": 1, "text": {"Id": "it")");
    Write("nl", R"({"locale": "nl", "version": "1", "text": {"Id": "nl"}})");
    Write("sv", R"({"locale": "da", "version": 1, "text": {"Id": "sv"}})");

    const std::pair<const char*, const char*> cases[]{
        {"zh_Hant", "zh_Hant"}, {"zh_Hans", "zh"}, {"ko", "en"}, {"it", "en"},
        {"nl", "en"},           {"sv", "en"},      {"", "en"},   {"_zh", "en"}};
    for (const auto& [asked, chosen] : cases) {
        // A fresh manager for each case keeps a language loaded earlier from answering for one
        // that failed.
        LocalisationManager manager;
        manager.SetLanguage(asked);
        EXPECT_EQ(manager.GetString("Id"), chosen) << asked;
    }
    EXPECT_TRUE(m_log.Contains("The text file is not in JSON format, "));
}

TEST_F(LocalisationTest, FindsTextsAndListsByDottedPathAndSkipsOtherMembers) {
    EXPECT_EQ(m_manager.GetString("Hints.Title"), MISSING);
    WriteLanguage("en", 1, R"({"Names": ["x"], "Count": 3, "Gone": null,
                               "Hints": {"Early": [], "Deep": {"A": "a"}, "Names": ["p", "q"], "Title": "t"}})");
    m_manager.SetLanguage("en");

    EXPECT_EQ(m_manager.GetString("Hints.Title"), "t");
    EXPECT_EQ(m_manager.GetString("Hints.Deep.A"), "a");
    // None of these paths ends at a text: they reach a table, go on past a text, reach a list,
    // reach a number, or are empty.
    for (const char* key : {"Hints", "Hints.Title.More", "Hints.Names", "Count", ""}) {
        EXPECT_EQ(m_manager.GetString(key), MISSING) << key;
    }
    EXPECT_TRUE(m_manager.ContainsKey("Hints"));
    EXPECT_FALSE(m_manager.ContainsKey("Hints.Title"));
    EXPECT_THAT(m_manager.GetArray("Hints.Names"), ElementsAre("p", "q"));
    // A leading dot addresses a list at the root, and its single entry makes the random pick
    // predictable.
    EXPECT_EQ(m_manager.GetArrayRandomEntry(".Names"), "x");
    EXPECT_EQ(m_manager.GetArrayRandomEntry("Hints.Early"), MISSING);
}

TEST_F(LocalisationTest, OnlyAHigherVersionReplacesALoadedLanguage) {
    // The manager is kept between rounds, so the second file, again version 2, is ignored and
    // "first" stays until version 3 arrives.
    for (const auto& [version, written, read] :
         {std::tuple{2, "first", "first"}, {2, "same", "first"}, {3, "new", "new"}}) {
        WriteLanguage("en", version, fmt::format(R"({{"Key": "{}"}})", written));
        m_manager.SetLanguage("en");
        EXPECT_EQ(m_manager.GetString("Key"), read);
    }
}

} // namespace
} // namespace VXLocalisation
