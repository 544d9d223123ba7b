/*
 * Checks that saved values survive restarts, keep their stored form and are recovered when the
 * stored text is damaged. Values set through the Vexlin facade land in buckets held by a
 * SaveDataManager, and saving turns each changed bucket into one preference text. The tests either
 * reload from the preferences in memory with Load, or restart the engine first so that only what
 * reached the disk remains. Several write the preference file or its backup by hand before
 * loading.
 */
#include <climits>

#include "core/facade/vexlin.h"
#include "core/json/text.h"
#include "core/save/optional_buckets.h"
#include "core/save/service_buckets.h"
#include "core/utils/compression.h"
#include "core/utils/crypto.h"
#include "game/save/project_save_data_interface.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace {

using namespace VXCore;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto KEY = BucketUpgrades::ARMY_WEAPONS;
constexpr auto BUCKET = BucketUpgrades::BUCKET_KEY;

class SaveTest : public EngineTest {
protected:
    SaveTest() { Load(); }

    // Replaces the manager with a new one that reads the preferences again, then registers it with
    // the Keystone, through which the facade finds it. The hook is a local, so it can serve the
    // manager only during Initialise.
    void Load() {
        ProjectSaveDataInterface hook;
        m_save.emplace().Initialise(&hook);
        Keystone::Instance().InitialiseCoreKeystone({&*m_save});
    }

    // Restarts without pausing or quitting first, so whatever was not saved by then is lost.
    void KillAndLoad() {
        Restart();
        Load();
    }

    static std::string Stored(const char* bucket = BUCKET) { return platform::Prefs().GetString(bucket); }

    // Expects a compressed envelope: it takes the "data" text, decodes and unpacks it, and value()
    // throws if a step fails.
    static std::string StoredValues(const char* bucket = BUCKET) {
        return Compression::DecompressStringGZip(json::Read(Stored(bucket)).value().At("data").TextOrEmpty()).value();
    }

    platform::Path PreferencesFile() const { return m_settings.m_dataDirectory / "preferences.json"; }

    /// Where the preferences keep the nth damaged text of this bucket.
    platform::Path KeptAside(size_t number) const {
        // The += adds to the file name without a separator, so the result sits beside
        // preferences.json and ends in .damaged-1 for the first text.
        return PreferencesFile() += fmt::format(".{}.damaged-{}", BUCKET, number);
    }

    std::optional<SaveDataManager> m_save;
};

TEST_F(SaveTest, EveryKindOfValueSurvivesARestart) {
    const std::vector<std::string> texts{"", "a \"quoted\" \\ text", "ação 🛡"};
    const std::map<std::string, float> dictionary{{"whole", 2}, {"tiny", 1e-20f}};
    Vexlin::SetInt(KEY, INT_MIN, "int");
    Vexlin::SetLong(KEY, INT64_MIN, "long");
    Vexlin::SetBool(KEY, false, "bool");
    Vexlin::SetString(KEY, texts[2], "text");
    Vexlin::SetString(KEY, "", "empty");
    Vexlin::SetList(KEY, texts, "texts");
    Vexlin::SetList<int>(KEY, {INT_MAX, 0, INT_MIN}, "ints");
    Vexlin::SetDictionary(KEY, dictionary, "dictionary");
    const float floats[] = {0.1f, 2, -3e9f, 1e-7f, 3e38f};
    // Each float uses its own printed form as sub-key, so the five values do not overwrite one
    // another.
    for (const float value : floats) Vexlin::SetFloat(KEY, value, fmt::to_string(value));
    Vexlin::Save();
    // Set after the save and never written, so the read at the end must give its default of 7.
    Vexlin::SetInt(KEY, 1, "unsaved");
    KillAndLoad();

    EXPECT_EQ(Vexlin::GetInt(KEY, 0, "int"), INT_MIN);
    EXPECT_EQ(Vexlin::GetLong(KEY, 0, "long"), INT64_MIN);
    // The defaults differ from the stored values, so a lost entry shows. This matters most for
    // false and for the empty text, which must not be taken for missing.
    EXPECT_FALSE(Vexlin::GetBool(KEY, true, "bool"));
    EXPECT_EQ(Vexlin::GetString(KEY, "default", "text"), texts[2]);
    EXPECT_EQ(Vexlin::GetString(KEY, "default", "empty"), "");
    EXPECT_EQ(Vexlin::GetList<std::string>(KEY, "texts"), texts);
    EXPECT_THAT(Vexlin::GetList<int>(KEY, "ints"), ElementsAre(INT_MAX, 0, INT_MIN));
    EXPECT_EQ((Vexlin::GetDictionary<std::string, float>(KEY, "dictionary")), dictionary);
    for (const float value : floats) EXPECT_EQ(Vexlin::GetFloat(KEY, 0, fmt::to_string(value)), value);
    EXPECT_EQ(Vexlin::GetInt(KEY, 7, "unsaved"), 7);
}

TEST_F(SaveTest, OnlyChangedBucketsAreWrittenAndInTheAgreedForm) {
    Vexlin::SetInt(KEY, 3, "12");
    Vexlin::SetBool(KEY, true);
    Vexlin::SetLong(BucketUpgrades::TIME_BANK, -5);
    Vexlin::SetList<int>(BucketUpgrades::UNLOCKED_FORMATIONS, {4});
    // Only going into a pause saves. Coming back from one leaves the preferences untouched.
    m_save->HandlePause(false);
    EXPECT_EQ(Stored(), "");

    m_save->HandlePause(true);
    // Only the start of the envelope is compared here. The packed content is compared below, once
    // it is unpacked.
    EXPECT_THAT(Stored(), testing::StartsWith(R"({"version":"1.1.0.1565", "compressed":true, "data":"H4sI)"));
    // The sub-key is appended to the key, so "12" gives army_weapons12. A bool is stored as 1, a
    // long as text, and a list as a text that itself holds JSON. Entries keep the order in which
    // they were set.
    EXPECT_EQ(
        StoredValues(),
        R"({"army_weapons12":3, "army_weapons":1, "time_bank":"-5", "unlocked_formations":"{\"savedList\":[4]}"})");
    EXPECT_FALSE(platform::Prefs().HasKey(BucketGameplay::BUCKET_KEY));
}

TEST_F(SaveTest, ValuesOfAnotherKindReadAsAgreed) {
    Vexlin::SetInt(KEY, 2);
    // A stored 2 reads as false even though the default is true, so not every non-zero number
    // counts as true.
    EXPECT_FALSE(Vexlin::GetBool(KEY, true));
    EXPECT_EQ(Vexlin::GetFloat(KEY, 0), 2);
    // Longs are stored as text, so a stored number is the wrong kind and gives the default.
    EXPECT_EQ(Vexlin::GetLong(KEY, 9), 9);
    Vexlin::SetString(KEY, "12a");
    // A text that is not wholly a number gives 0 for a long, not the default, while an int read
    // from the same text does give its default.
    EXPECT_EQ(Vexlin::GetLong(KEY, 9), 0);
    EXPECT_EQ(Vexlin::GetInt(KEY, 9), 9);
    EXPECT_THAT(Vexlin::GetList<int>(KEY), IsEmpty());
    // Keys and values are paired by position, and the keys 2 and 3, which have no partner, are
    // dropped.
    Vexlin::SetString(KEY, R"({"key":[1,2,3], "value":["one"]})");
    EXPECT_THAT((Vexlin::GetDictionary<int, std::string>(KEY)), ElementsAre(testing::Pair(1, "one")));
}

TEST_F(SaveTest, APlainPreferenceStandsInUntilTheBucketHasAValue) {
    platform::Prefs().SetInt(KEY, 5);
    platform::Prefs().SetString(BucketUpgrades::TIME_BANK, "6");
    // The plain preference answers for every sub-key, because it is looked up by the key alone.
    EXPECT_EQ(Vexlin::GetInt(KEY, 0, "any sub-key"), 5);
    EXPECT_EQ(Vexlin::GetString(BucketUpgrades::TIME_BANK, ""), "6");
    // Longs do not fall back to a plain preference, so the "6" is ignored and the default
    // returned.
    EXPECT_EQ(Vexlin::GetLong(BucketUpgrades::TIME_BANK, 1), 1);
    // The increment starts from the preference, 5 + 1 = 6, and stores the result in the bucket,
    // which answers from then on.
    EXPECT_EQ(Vexlin::IncrementAndSetInt(KEY), 6);
    EXPECT_EQ(Vexlin::GetInt(KEY, 0), 6);
    // The sum wraps round: 6 + INT_MAX is five past INT_MIN.
    EXPECT_EQ(Vexlin::IncrementAndSetInt(KEY, {}, INT_MAX), INT_MIN + 5);
}

TEST_F(SaveTest, AnUnregisteredKeyReadsItsDefaultAndCannotBeWritten) {
    constexpr auto UNKNOWN = BucketPalette::COLOR_BLIND_ON;
    // No registered bucket owns this key, so even a plain preference of that name is not
    // consulted, and the read below gives its default of 3.
    platform::Prefs().SetInt(UNKNOWN, 1);
    EXPECT_THROW(Vexlin::SetInt(UNKNOWN, 2), std::logic_error);
    EXPECT_THROW(m_save->DeleteKey(UNKNOWN, {}), std::logic_error);
    // Unlike SetInt and DeleteKey, the list setter does not let the error out.
    EXPECT_NO_THROW(Vexlin::SetList<int>(UNKNOWN, {1}));
    EXPECT_EQ(Vexlin::GetInt(UNKNOWN, 3), 3);
}

// The data is inserted without escaping, so it must hold no quotes or backslashes. There is no
// version member, so loading has to manage without one.
std::string Envelope(const std::string& data) {
    return R"({"compressed":true, "data":")" + data + "\"}";
}

TEST_F(SaveTest, ADamagedBucketStartsEmptyAndHarmsNoOther) {
    const std::string packed = Compression::GZip(R"({"army_weapons":4})");
    Vexlin::SetLong(BucketGameplaySubmodule::SIMPLE_BANK_MONEY, 1234);
    Vexlin::Save();

    // The damage goes layer by layer: no JSON, no table, a table cut short, an envelope without
    // data, a flag that is no bool, bad base64, no gzip, gzip without its last three bytes, and
    // sound gzip around JSON that is no table.
    for (const std::string& damaged : std::vector<std::string>{
             "garbage", "[1]", R"({"army_weapons":4)", R"({"compressed":true})",
             R"({"compressed":1, "army_weapons":4})", Envelope("not base64"), Envelope(Base64::Encode("not gzip")),
             Envelope(Base64::Encode(packed.substr(0, packed.size() - 3))),
             Envelope(Compression::CompressStringGZip("4"))}) {
        SCOPED_TRACE(damaged);
        // Remembering the length of the log limits the check to what this Load wrote, as earlier
        // rounds named the same bucket.
        const size_t logged = m_log.Text().size();
        platform::Prefs().SetString(BUCKET, damaged);
        Load();
        EXPECT_THAT(m_log.Text().substr(logged), testing::HasSubstr(BUCKET));
        // Counting from nothing gives 1. A 5 would mean that the 4 in the damaged text had been
        // read after all.
        EXPECT_EQ(Vexlin::IncrementAndSetInt(KEY), 1);
        EXPECT_EQ(Vexlin::GetLong(BucketGameplaySubmodule::SIMPLE_BANK_MONEY, 0), 1234);
    }
    // These forms must still load: plain values without an envelope, an envelope flag of false
    // beside plain values, and packed JSON behind a byte order mark.
    for (const std::string& sound :
         std::vector<std::string>{R"({"army_weapons":4})", R"({"compressed":false, "army_weapons":4})",
                                  Envelope(Compression::CompressStringGZip("\xEF\xBB\xBF{\"army_weapons\":4}"))}) {
        platform::Prefs().SetString(BUCKET, sound);
        Load();
        EXPECT_EQ(Vexlin::GetInt(KEY, 0), 4) << sound;
    }
}

TEST_F(SaveTest, ABucketThatNoLongerReadsIsKeptAsideAndStartsFromItsLastGoodCopy) {
    const platform::Path file = PreferencesFile();
    // Writes a preference file holding this one bucket, or removes the file when there is no text,
    // so a case can go without a last good copy.
    const auto write = [](const platform::Path& path, const std::optional<std::string>& bucket) {
        if (!bucket) return platform::RemoveFile(path);
        return platform::ReplaceFile(path, json::Write(json::Table{{BUCKET, *bucket}}).value());
    };
    const std::string good = Envelope(Compression::CompressStringGZip(R"({"army_weapons":4})"));
    // The syntax is valid, but the number exceeds the largest 64-bit integer, about 9.2e18. One
    // such entry makes the whole bucket count as damaged, although nothing asks for "unused".
    const std::string tooLong = R"({"army_weapons":5, "unused":99999999999999999999})";
    // A weapons value of -1 is the default passed to GetInt and stands for a bucket that started
    // empty.
    struct Case {
        std::string m_stored;
        std::optional<std::string> m_lastGood;
        bool m_damaged;
        int m_weapons;
    };
    std::vector<std::string> kept;
    int flushes = 0;
    // Cases one and two recover 4 from the copy. In the third the copy is damaged as well, and in
    // the fourth there is none. The last bucket is sound, so its own 5 wins over the copy's 4.
    for (const auto& [stored, lastGood, damaged, weapons] : {
             Case{Envelope(Compression::CompressStringGZip(tooLong)), good, true, 4},
             Case{R"({"army_weapons":5, "unused":1e400})", good, true, 4},
             Case{tooLong, tooLong, true, -1},
             Case{"{", std::nullopt, true, -1},
             Case{R"({"army_weapons":5})", good, false, 5},
         }) {
        SCOPED_TRACE(stored);
        // The directory is shared by all cases, so the numbers run on: each damaged case adds one
        // file, and kept.size() is the number of the latest.
        if (damaged) kept.push_back(stored);
        write(file, stored);
        write(platform::Path(file) += ".bak", lastGood);
        // A kill before anything was saved meets the same damage again, which is kept only once.
        for (int start = 0; start < 2; ++start) {
            Restart();
            Load();
            EXPECT_EQ(Vexlin::GetInt(KEY, -1), weapons);
        }
        EXPECT_FALSE(platform::FileExists(KeptAside(kept.size() + 1)));
        if (damaged) {
            EXPECT_TRUE(m_log.Contains(KeptAside(kept.size()).string()));
        }

        // Another service's flush, then two saves of this bucket, each followed by a kill. By then the file and its
        // last good copy have both been written over.
        for (int save = 0; save < 3; ++save) {
            // The changing number gives each round something new to write.
            platform::Prefs().SetInt("flushes", ++flushes);
            if (save == 0) {
                platform::Prefs().Flush();
            } else {
                // The sub-key makes this a separate entry, so the value under KEY alone must stay
                // what recovery made it.
                Vexlin::SetInt(KEY, save, "saves");
                Vexlin::Save();
            }
            Restart();
            Load();
            EXPECT_EQ(Vexlin::GetInt(KEY, -1), weapons);
        }
    }
    for (size_t number = 1; number <= kept.size(); ++number) {
        EXPECT_EQ(platform::ReadFile(KeptAside(number)), kept[number - 1]) << "never written over";
    }
}

TEST_F(SaveTest, AnEmptyTextIsAnEmptyBucketAndAnEntryThatIsNoTextIsKeptAsDamage) {
    const std::string good = Envelope(Compression::CompressStringGZip(R"({"army_weapons":4})"));
    platform::ReplaceFile(PreferencesFile() += ".bak", json::Write(json::Table{{BUCKET, good}}).value());
    std::vector<std::string> kept;
    // The entries are raw JSON put in place of the bucket's text. An empty text is a valid empty
    // bucket, so the copy's 4 is not used. The two numbers are no texts, so they are kept aside
    // and the copy steps in.
    for (const auto& [entry, weapons] : {std::pair{R"("")", -1}, {"5", 4}, {"-0.5", 4}}) {
        SCOPED_TRACE(entry);
        if (weapons != -1) kept.push_back(entry);
        platform::ReplaceFile(PreferencesFile(), fmt::format(R"({{"{}": {}}})", BUCKET, entry));
        Restart();
        Load();
        EXPECT_EQ(Vexlin::GetInt(KEY, -1), weapons);
        EXPECT_FALSE(platform::FileExists(KeptAside(kept.size() + 1)));
    }
    for (size_t number = 1; number <= kept.size(); ++number) {
        EXPECT_EQ(platform::ReadFile(KeptAside(number)), kept[number - 1]);
    }
}

TEST_F(SaveTest, ATableThatWillNotEncodeKeepsTheLastGoodSave) {
    Vexlin::SetInt(KEY, 1);
    Vexlin::Save();
    Vexlin::SetInt(KEY, 2);
    // JSON has no form for NaN, so this one value stops its whole bucket from being written and
    // the save with 1 stays. The other bucket is still saved.
    Vexlin::SetFloat(KEY, NAN, "broken");
    Vexlin::SetInt(BucketGameplay::TOTAL_STAGE_PROGRESS, 8);
    Vexlin::Save();
    EXPECT_EQ(StoredValues(), R"({"army_weapons":1})");
    EXPECT_EQ(StoredValues(BucketGameplay::BUCKET_KEY), R"({"total_stage_progress":8})");

    // Once the bad value is gone the bucket encodes again, and the 2 set earlier is written.
    // Deleting a key that was never stored does no harm.
    m_save->DeleteKey(KEY, "broken");
    m_save->DeleteKey(KEY, "never stored");
    Vexlin::Save();
    EXPECT_EQ(StoredValues(), R"({"army_weapons":2})");

    // DeleteAll removes the stored text at once, and the quit that follows writes the bucket again
    // as an empty table.
    m_save->DeleteAll();
    EXPECT_FALSE(platform::Prefs().HasKey(BUCKET));
    m_save->HandleQuit();
    EXPECT_EQ(StoredValues(), "{}");
}

// A delegate that contributes a single bucket type, so each clash can be set up alone.
template <class Bucket>
struct HookOf : SaveDataManager::IDelegate {
    void CreateProjectBuckets(BucketList& buckets) override { AppendBuckets<Bucket>(buckets); }
};

TEST_F(SaveTest, BucketKeysAndValueKeysHaveOneOwner) {
    // Has the value keys of the palette bucket but the bucket key of the audio one. The newcomer
    // is left out, so its value key finds no bucket, while the audio bucket keeps working.
    struct SecondAudio : BucketPalette {
        const char* GetBucketKey() const override { return BucketAudio::BUCKET_KEY; }
    };
    HookOf<SecondAudio> sameBucketKey;
    m_save.emplace().Initialise(&sameBucketKey);
    EXPECT_EQ(m_save->GetBucketForKey(BucketPalette::COLOR_BLIND_ON), nullptr);
    EXPECT_NE(m_save->GetBucketForKey(BucketAudio::SFX_ENABLED), nullptr);

    // The reverse clash, a new bucket key over value keys that already have an owner, makes
    // Initialise throw.
    struct RenamedAudio : BucketAudio {
        const char* GetBucketKey() const override { return "Renamed"; }
    };
    HookOf<RenamedAudio> sameValueKeys;
    EXPECT_THROW(m_save.emplace().Initialise(&sameValueKeys), std::logic_error);
}

using SavedGameTest = GameTest;

TEST_F(SavedGameTest, WhatAComponentStoresAsTheWindowClosesIsSaved) {
    // Stores its value only in OnPause, so the value survives only if quitting notifies components
    // before the last save is written.
    struct Stamper : engine::Component {
        void OnPause(bool) override { Vexlin::SetInt(BucketUpgrades::TIME_BANK, 42); }
    };
    Start();
    engine::CreateObject("Stamper").Add<Stamper>();
    Quit();
    Start();
    EXPECT_EQ(Vexlin::GetInt(BucketUpgrades::TIME_BANK, 0), 42);
}

} // namespace
