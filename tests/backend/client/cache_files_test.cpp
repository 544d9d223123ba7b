/*
 * Follows the cache through its files across restarts. The newest file is dat.gz1 and the one
 * before it dat.gz2; when neither can be used, older forms and the cache shipped with the game are
 * read. Tests store something, damage, swap or block a file, then start again and look at what was
 * loaded. The later ones cover uploads that wait in the file for the next start, and what is kept
 * or merged after an update.
 */
#include "backend/cache/cache_files.h"

#include "backend/cache/cache_serializer.h"
#include "backend/client/client_test.h"
#include "backend/client/short_of_memory.h"
#include "backend/requests/gdpr_server.h"
#include "core/utils/application.h"
#include "settings/game_settings.h"

using namespace VXServer;
using namespace testing;

namespace {

struct CacheFilesTest : ClientTest {
    static platform::Path File(const std::string& ending) { return cache_files::PathOf("pelta_cache." + ending); }
    static std::string Read(const std::string& ending) { return platform::ReadFile(File(ending)).value(); }
    static void Write(const std::string& ending, std::string_view bytes) { platform::ReplaceFile(File(ending), bytes); }

    // Places a file among the shipped resources; the folders are created because a name such as
    // "Diffs/1.0.4.json" has one of its own.
    void Ship(const std::string& resource, std::string_view bytes) {
        const platform::Path file = m_directory.Path() / "resources/Configs" / resource;
        std::filesystem::create_directories(file.parent_path());
        platform::ReplaceFile(file, bytes);
    }
    /// Starts as the first run after an update from version 1.0.5.
    void StartUpdated(bool frozen) {
        // The stored version is what makes this start count as an update, so both preferences are
        // set as part of it.
        Start([&] {
            platform::Prefs().SetString("authGameEditionVersion", "1.0.5");
            platform::Prefs().SetInt("freezeRequests", frozen);
        });
    }
    /// The requests that the newest file would queue again.
    static size_t SavedRequests() {
        // Each step must succeed before the next, so a damaged file fails the test here instead of
        // counting as an empty queue.
        return CacheSerializer::Decode(cache_files::Unframe(Read("dat.gz1")).value()).value().m_localCache.size();
    }
    bool HasSettings() const {
        return m_server->GetObjectFromCache<VXGameSettings::GameSettings>("settings") != nullptr;
    }
};

TEST_F(CacheFilesTest, AFreshInstallWritesTheBakedCacheAndReadsItBackUnchanged) {
    Start();
    EXPECT_TRUE(m_server->IsNewVersion());
    EXPECT_EQ(platform::Prefs().GetString("installed_on_version_key"), VXCore::Application::GetApplicationVersion());
    const json::Table baked = m_server->GetObjectFromCache("settings")->SaveFields();
    const std::string file = Read("dat.gz1");
    // Four bytes come before the packed data, which then opens with the two bytes that mark gzip.
    EXPECT_EQ(file.substr(4, 2), "\x1f\x8b");

    // Empties the shipped cache, so whatever the second start finds must come from the file that
    // the first one wrote.
    Ship("pelta_cache.json", "{}");
    Start();
    EXPECT_FALSE(m_server->IsNewVersion() || platform::FileExists(File("dat.gz2")));
    const auto restored = m_server->GetObjectFromCache("settings");
    EXPECT_EQ(restored->SaveFields(), baked);
    ASSERT_NE(restored->ResponseData(), nullptr) << "the file keeps what the answer carried";
    EXPECT_TRUE(restored->ResponseData()->Contains("gdpr"));
}

TEST_F(CacheFilesTest, ABrokenFileNeverCostsTheOneBeforeIt) {
    StartSettled();
    // Two stores leave 2 coins in the newest file and 1 in the backup, so the number of coins
    // tells which file was read.
    StoreBank(1);
    StoreBank(2);
    const std::string good = Read("dat.gz1");
    std::string flipped = good;
    flipped[good.size() / 2] ^= 1;
    // The cases are an empty file, files cut short, one flipped bit, false leading bytes, 65 MiB
    // of blanks, very deep nesting, and whole frames whose JSON has the wrong shape.
    const std::string broken[] = {
        "",
        good.substr(0, 3),
        good.substr(0, good.size() - 1),
        flipped,
        "\xff\xff\xff\x7f" + good.substr(4),
        "\xff\xff\xff\xff" + good.substr(4),
        std::string("\1\0\0\0", 4) + good.substr(4),
        cache_files::Frame(std::string(65 << 20, ' ')),
        cache_files::Frame(std::string(100'000, '[')),
        cache_files::Frame("[]"),
        cache_files::Frame(R"({"cacheObjects": 1, "cacheRequests": {}, "localCache": {}})"),
        cache_files::Frame(
            R"({"cacheObjects": {"b": {"class": "bank", "fields": 1}}, "cacheRequests": {}, "localCache": {}})"),
    };
    // The backup is not restored between rounds, so each round also shows that the one before left
    // it intact.
    for (const std::string& bytes : broken) {
        Write("dat.gz1", bytes);
        Start();
        EXPECT_EQ(CachedCoins(), 1) << "case " << &bytes - broken;
    }

    Write("dat.gz1", good);
    // The preference picks the backup for a single start. It is then reset to -1, so the next
    // start reads the newest file again and finds 2 coins.
    Start([] { platform::Prefs().SetInt("FILE_TO_LOAD", 2); });
    EXPECT_EQ(CachedCoins(), 1);
    EXPECT_EQ(platform::Prefs().GetInt("FILE_TO_LOAD"), -1);
    Start();
    EXPECT_EQ(CachedCoins(), 2);
}

TEST_F(CacheFilesTest, WronglyTypedFieldsInAWholeFileAreHarmless) {
    StartSettled();
    // The frame is intact, so the file is not rejected as broken. Fields of the wrong type and the
    // unknown class must be passed over one by one.
    Write("dat.gz1", cache_files::Frame(R"({
        "cacheObjects": {"b": {"class": "bank", "fields": {"balances": [1], "updated_on": -9223372036854775807}},
                         "x": {"class": "retired", "fields": {}}},
        "cacheRequests": {"k": {"creation_time": "x", "order": 1, "hit_ids": [1, "gone"], "helper_object_ids": {}}},
        "localCache": {"r": {"method": 1, "request_data": []}}})"));
    StartSettled();
    // The bank still loads and answers from the cache, though its balances were a list.
    EXPECT_THAT(Ask({.m_endpoint = "bank", .m_cacheObjectIDs = {"b"}}, 5000)->m_outcomes, ElementsAre("cache"));
    // Writing must also cope with what was loaded from such a file.
    m_server->WriteOutCache(false);
    EXPECT_EQ(CachedCoins(), 0);
}

TEST_F(CacheFilesTest, WithNoGoodFileTheBakedCacheIsRead) {
    Start();
    Write("dat.gz1", "unreadable");
    Write("txt", "not JSON");
    Start();
    EXPECT_TRUE(HasSettings() && platform::FileExists(File("dat.gz1")));

    // The backup unpacks but holds no record, so neither file is any use. Both are removed and the
    // shipped cache is read.
    Write("dat.gz2", cache_files::Frame("whole, but no record"));
    Start();
    EXPECT_TRUE(HasSettings());
    EXPECT_FALSE(platform::FileExists(File("dat.gz1")) || platform::FileExists(File("dat.gz2")));
}

TEST_F(CacheFilesTest, EveryOlderFormIsStillRead) {
    StartSettled();
    StoreBank(3);
    const std::string framed = Read("dat.gz1");
    // The first form is framed like the newest file, the second is the same content unpacked, and
    // the third is plain JSON with other names for its sections.
    const std::pair<std::string, std::string> forms[] = {
        {"dat.bz", framed},
        {"dat", cache_files::Unframe(framed).value()},
        {"txt", R"({"cached_objects": {"b": {"object_type": "bank", "balances": {"coins": 3}}, "skipped": 1},
                    "cached_queue": {"r": {"method": "POST", "endpoint": "saved", "request_data": {"args": {"n": 1}}}},
                    "cached_requests": {"k": {"creation_time": 5, "order": ["b"], "hit_ids": ["b"]}}})"}};
    for (const auto& [ending, bytes] : forms) {
        // Clears away the files of the previous round, so that only the form under test can supply
        // the coins.
        m_server->NukeLocalCache();
        Write(ending, bytes);
        StartSettled();
        EXPECT_EQ(CachedCoins(), 3) << ending;
    }
    // The text form came last, so its queued request has been sent with its arguments, and its
    // stored answer still finds the bank.
    EXPECT_EQ(m_backend.Requests("POST saved").at(0).m_arguments["n"], 1);
    EXPECT_TRUE(m_server->GetServerCache().GetAnswers().at("k")->GetHitFromIndex<Bank>(0));

    Write("txt", "{}");
    Ship("pelta_cache_serialized.bytes", framed);
    Start();
    EXPECT_EQ(CachedCoins(), 3);
}

TEST_F(CacheFilesTest, AFailedWriteLeavesBothFilesAndAThreadedOneLands) {
    StartSettled();
    StoreBank(1);
    const std::string current = Read("dat.gz1"), backup = Read("dat.gz2");
    // A directory with the name of the temporary file makes the write fail before either real file
    // is touched.
    std::filesystem::create_directory(File("dat.gz1.new"));
    StoreBank(2);
    EXPECT_TRUE(m_log.Contains("Failed to serialize. Reason: "));
    EXPECT_TRUE(Read("dat.gz1") == current && Read("dat.gz2") == backup);

    std::filesystem::remove(File("dat.gz1.new"));
    m_server->WriteOutCache(true);
    Pass(0);
    Start();
    // The second store failed only on disk. Its coins stayed in memory, so the later write carried
    // them.
    EXPECT_EQ(CachedCoins(), 2);
}

TEST_F(CacheFilesTest, AWriteThatZlibHasNoMemoryToStartFailsAndLeavesBothFiles) {
    StartSettled();
    StoreBank(1);
    StoreBank(2);
    const std::string current = Read("dat.gz1"), backup = Read("dat.gz2");
    {
        // The shortage lasts only as long as this object, so the checks and the restart after the
        // block have memory again.
        const short_of_memory::NoMemoryForZlib starved;
        StoreBank(3);
    }
    EXPECT_TRUE(m_log.Contains("Failed to serialize. Reason: there is no memory to pack the cache"));
    EXPECT_TRUE(Read("dat.gz1") == current && Read("dat.gz2") == backup);
    Start();
    // The third store never reached the disk, so the restart finds the second.
    EXPECT_EQ(CachedCoins(), 2);
}

TEST_F(CacheFilesTest, TheCreationKeyIsOnlyInTheProtectedStore) {
    StartSettled();
    const std::string key = m_server->GetAuthPlayer().m_authCreationKey;
    ASSERT_THAT(key, Not(IsEmpty()));
    // Sends the key back inside an answer that is cached to disk, which would carry it into the
    // file unless it is left out on writing.
    Serve("bank", fmt::format(R"({{"creation_key": "{}"}})", key));
    AskAndSettle({.m_endpoint = "bank", .m_cacheToDisk = true});
    m_server->WriteOutCache(false);

    const platform::Path root = m_platform->m_directory.Root();
    EXPECT_THAT(cache_files::Unframe(Read("dat.gz1")).value(), Not(HasSubstr(key)));
    EXPECT_THAT(platform::ReadFile(root / "preferences.json").value(), Not(HasSubstr(key)));
    EXPECT_THAT(platform::ReadFile(root / "credentials.json").value(), HasSubstr(key));
}

TEST_F(CacheFilesTest, AnUnansweredUploadIsSentAtTheNextStartEvenWhileFrozenButAFinishedOneIsNot) {
    StartSettled();
    m_backend.Hang("gdpr");
    GDPRServer().UpdateGDPRAgreed("v1", true, 5);
    Ask({.m_endpoint = "gdpr"});
    Serve("done", "{}");
    const Caller done = Ask({.m_method = "POST", .m_endpoint = "done", .m_retryRequestFromDisk = true});
    // Waits until both gdpr requests have reached the back end, where they hang, and the other
    // upload has its answer. The pause then saves the queue in just that state.
    ASSERT_TRUE(RunUntil([&] { return done->m_answer && m_backend.Count("gdpr") == 2; }));
    m_server->HandlePause(true);

    // The second start is frozen, yet the unanswered upload must still go out.
    m_backend.Freeze(true);
    Start([] { platform::Prefs().SetInt("freezeRequests", 1); });
    m_backend.Release();
    Settle();
    const auto uploads = m_backend.Requests("PUT gdpr/consent");
    // One is the original and one the repeat, which must carry the same data and the same hash.
    ASSERT_THAT(uploads, SizeIs(2));
    for (const char* key : {"request_data", "request_data_hash"})
        EXPECT_EQ(uploads[1].m_payload[key], uploads[0].m_payload[key]);
    // The read hung as well but is not repeated, and neither is the upload that was answered.
    EXPECT_EQ(m_backend.Count("GET gdpr"), 1);
    EXPECT_EQ(m_backend.Count("done"), 1);
}

TEST_F(CacheFilesTest, AnUploadLeavesTheFileOnceTheBackEndHasJudgedItAndOnlyThen) {
    struct Case {
        std::string m_endpoint;
        std::function<void(const std::string& route)> m_prepare;
        // True when the back end has accepted or refused the request itself. Server errors, a lock
        // met while the queue is paused and a lost connection settle nothing, so the request must
        // stay in the file.
        bool m_isFinal;
        /// Another request's refusal has paused the queue by the time the answer comes.
        bool m_queuePaused = false;
    };
    const auto reply = [&](int status) {
        return [this, status](const std::string& route) { m_backend.Force(route, {status}); };
    };
    const Case cases[] = {
        {"answered", [&](const std::string& route) { Serve(route, "{}"); }, true},
        {"refused", [&](const std::string& route) { m_backend.Force(route, devserver::Refuse(409, "no")); }, true},
        {"failed", reply(500), false},
        {"bad-gateway", reply(502), false},
        {"gateway-timeout", reply(504), false},
        {"repeated", reply(503), false},
        {"repeated-while-paused", reply(503), false, true},
        {"locked-while-paused", reply(423), false, true},
        {"unreached", [&](const std::string&) { m_backend.Stop(); }, false},
    };
    for (const auto& [endpoint, prepare, isFinal, queuePaused] : cases) {
        const std::string route = "POST " + endpoint;
        StartSettled();
        prepare(route);
        Ask({.m_method = "POST", .m_endpoint = endpoint, .m_retryRequestFromDisk = true});
        // The pause writes the request into the file before it sends it.
        m_server->HandlePause(true);
        if (queuePaused) m_server->PauseQueue();
        // Waits until nothing is under way; a request that is to be repeated may still be in the
        // queue then.
        ASSERT_TRUE(RunUntil([&] {
            return std::ranges::none_of(m_server->GetRequestQueue().GetItems(),
                                        [](const auto& item) { return item->m_status == QueueStatus::IN_PROGRESS; });
        })) << endpoint;
        EXPECT_EQ(SavedRequests(), isFinal ? 0 : 1) << endpoint;

        // Taken before the restart because a repeated request may already have been sent more than
        // once; only the increase matters.
        const int sent = m_backend.Count(route);
        m_backend.Restart();
        StartSettled();
        EXPECT_EQ(m_backend.Count(route), sent + (isFinal ? 0 : 1)) << endpoint;
        // The resent request has had its answer too.
        EXPECT_EQ(SavedRequests(), 0) << endpoint;
    }
}

TEST_F(CacheFilesTest, AnUpdateKeepsOnlyTheBalancesFromWhicheverFileExists) {
    StartSettled();
    Serve("products", R"({"hits": {"old": {"object_type": "product"}}})");
    AskAndSettle({.m_endpoint = "products", .m_cacheToDisk = true});
    StoreBank(7);
    for (const bool onlyTheBackupExists : {false, true}) {
        // The first round leaves a newest file. Moving it makes the second round update from a
        // backup alone.
        if (onlyTheBackupExists) platform::MoveFile(File("dat.gz1"), File("dat.gz2"));
        StartUpdated(false);
        EXPECT_FALSE(platform::FileExists(File("dat.gz2")));
        // A further start reads what the update wrote: the 7 coins and the shipped settings,
        // without the old product or any stored answer.
        Start();
        EXPECT_EQ(CachedCoins(), 7);
        EXPECT_TRUE(HasSettings());
        EXPECT_FALSE(m_server->GetObjectFromCache("old"));
        EXPECT_THAT(m_server->GetServerCache().GetAnswers(), IsEmpty());
    }
}

TEST_F(CacheFilesTest, AnUpdateWhileFrozenAppliesTheLaterDiffsInOrder) {
    StartSettled();
    StoreBank(7);
    const auto balances = [](std::string_view table) {
        // Gives no object type, so such a diff can only add to a bank that is already cached.
        return fmt::format(R"({{"cached_objects": {{"b": {{"updated_on": 1, "balances": {}}}}}}})", table);
    };
    Ship("Diffs/DiffVersions.txt", "1.0.4\n1.0.5\n1.0.5.0\nnonsense\n1.0.7\n1.0.8\n1.0.10\r\n1.1.0\n");
    Ship("Diffs/1.0.4.json", balances(R"({"early": 1})"));
    Ship("Diffs/1.0.5.json", balances(R"({"same": 1})"));
    Ship("Diffs/1.0.5.0.json", balances(R"({"gems": 1, "keys": 1})"));
    Ship("Diffs/1.0.8.json", "{broken");
    Ship("Diffs/1.0.10.json", balances(R"({"gems": 2})"));
    Ship("Diffs/1.1.0.json", R"({"cached_objects": {"new": {"object_type": "product"}, "untyped": {}, "b": 1}})");
    StartUpdated(true);
    Start();

    EXPECT_THAT(m_server->GetObjectFromCache<Bank>("b")->balances,
                ElementsAre(Pair("coins", 7), Pair("gems", 2), Pair("keys", 1)));
    EXPECT_TRUE(m_server->GetObjectFromCache("new"));
    // A new entry without a type can't become a document, and the number given for "b" leaves the
    // bank as it was.
    EXPECT_FALSE(m_server->GetObjectFromCache("untyped"));
}

} // namespace
