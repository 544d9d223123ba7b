/*
 * Round trips and damage tests for the cache record, meaning its documents, cached answers and
 * saved requests. A record built from a JSON fixture is encoded, framed and written as a numbered
 * cache file, then decoded directly or loaded by a starting client. Where two files compete,
 * number 1 is the newer and number 2 the fallback, and each holds a different coin count, so the
 * cached bank shows which one was read. StartGame comes before Documents in each test, because the
 * object types are registered there.
 */
#include "backend/cache/cache_files.h"
#include "backend/cache/cache_serializer.h"
#include "backend/cache/document_from_json.h"
#include "backend/client/client_test.h"
#include "backend/client/short_of_memory.h"
#include "core/json/binary.h"
#include "game/hooks/game_server_interface.h"
#include "game/levels/level.h"

using namespace VXServer;
using namespace testing;

namespace {

const platform::Path DATA = platform::Path(FRAYWORK_TESTS_FOLDER) / "backend/data";

struct CachePayloadTest : ClientTest {
    /// A run of the game's client, which knows the level documents too.
    void StartGame() {
        Start([] { GameServerInterface().RegisterServerObjects(); });
    }
    static std::string Data(const char* name) { return platform::ReadFile(DATA / name).value(); }
    /// A document of every registered type, as the back end sends them, with saved answers and requests.
    static CacheSerializer Documents() {
        auto record = CacheSerializer::DecodeJsonForm(Data("cache_documents.json")).value();
        // A negative offset and a raised flag give the comparison of saved requests a sign and a
        // true value to lose. The fixture must hold at least one saved request, or at(0) throws.
        record.m_localCache.at(0).m_utcOffset = -3'600'000;
        record.m_localCache.at(0).m_ignoreFrozenRequestsFlag = true;
        return record;
    }
    // The bytes go to disk as they are, so callers frame the payload first and can also pass a
    // file that is cut short.
    static void Write(int number, std::string_view bytes) {
        platform::ReplaceFile(cache_files::PathOf(cache_files::RotatingName(number)), bytes);
    }
    // The id has to be in the record, as the search result is used directly. The reference points
    // into the record's own list and lasts only until that list grows.
    static Document& Find(CacheSerializer& record, std::string_view id) {
        return std::ranges::find(record.m_cacheObjects, id, &std::pair<std::string, Document>::first)->second;
    }
    /// The record with another bank, which tells it apart from the documents.
    static CacheSerializer WithCoins(CacheSerializer record, int coins) {
        // The record came in by value, so the caller's own keeps its bank. Doubled braces are
        // literal ones to fmt: 4 coins give {"object_type": "bank", "balances": {"coins": 4}}. The
        // id is the one that CachedCoins looks up.
        Find(record, "b") =
            DocumentFromJson(Table(fmt::format(R"({{"object_type": "bank", "balances": {{"coins": {}}}}})", coins)));
        return record;
    }
};

/// Equal values of equal types, with members in the same order.
void ExpectSame(const json::Table& read, const json::Table& written, const std::string& what) {
    EXPECT_TRUE(read == written) << what;
    EXPECT_EQ(json::Write(read), json::Write(written)) << what;
}

/// What JSON text keeps of a table: a whole float, for one, comes back as an integer.
json::Table ThroughText(const json::Table& table) {
    return json::Read(json::Write(table).value()).value().TableOrEmpty();
}

/// The earlier form kept the answer beside a document's fields as JSON text.
void ExpectSame(const CacheSerializer& read, const CacheSerializer& written, bool earlierForm = false) {
    // Equal sizes keep the index valid in both lists below. A failed ASSERT leaves only this
    // function, and the calling test goes on.
    ASSERT_EQ(read.m_cacheObjects.size(), written.m_cacheObjects.size());
    for (size_t i = 0; i < read.m_cacheObjects.size(); ++i) {
        const auto& [id, document] = read.m_cacheObjects[i];
        const auto& [writtenID, writtenDocument] = written.m_cacheObjects[i];
        ASSERT_EQ(id, writtenID);
        // The dereferenced documents give their dynamic types, so a document with the right fields
        // but the wrong class still fails.
        EXPECT_EQ(typeid(*document), typeid(*writtenDocument)) << id;
        ExpectSame(document->SaveFields(), writtenDocument->SaveFields(), id);
        // Not every document keeps the answer it came from. For the earlier form the expected
        // table takes the same trip through text, so a sent 3.0 is expected back as 3.
        if (writtenDocument->KeepsResponseData()) {
            ASSERT_NE(document->ResponseData(), nullptr) << id;
            const json::Table& sent = *writtenDocument->ResponseData();
            ExpectSame(*document->ResponseData(), earlierForm ? ThroughText(sent) : sent, id + " as sent");
        }
    }
    ExpectSame(read.m_cacheRequests, written.m_cacheRequests, "answers");
    ASSERT_EQ(read.m_localCache.size(), written.m_localCache.size());
    for (size_t i = 0; i < read.m_localCache.size(); ++i) {
        const Request& request = read.m_localCache[i];
        const Request& sent = written.m_localCache[i];
        EXPECT_EQ(std::tie(request.m_method, request.m_endpoint, request.m_uriObject, request.m_action,
                           request.m_requestHash, request.m_utcOffset, request.m_ignoreFrozenRequestsFlag),
                  std::tie(sent.m_method, sent.m_endpoint, sent.m_uriObject, sent.m_action, sent.m_requestHash,
                           sent.m_utcOffset, sent.m_ignoreFrozenRequestsFlag));
        ExpectSame(request.m_requestData.ToTable(), sent.m_requestData.ToTable(), "request " + sent.m_endpoint);
    }
}

TEST_F(CachePayloadTest, EveryKindOfDocumentAnswerAndSavedRequestComesBackFromTheFileAsItWent) {
    StartGame();
    const CacheSerializer written = Documents();
    // Guards the comparison below, which would also pass for two empty records.
    ASSERT_EQ(written.m_cacheObjects.size(), 23);
    ASSERT_TRUE(cache_files::ProcessFileCacheWrite(platform::Get().m_directory.Files(),
                                                   cache_files::Frame(written.Encode().value())));
    const auto payload = cache_files::ReadPayload(cache_files::RotatingName(1));
    ASSERT_TRUE(payload);
    const auto read = CacheSerializer::Decode(*payload);
    ASSERT_TRUE(read);
    ExpectSame(*read, written);
}

TEST_F(CachePayloadTest, ADamagedBinaryPayloadReadsAsNothingOrAsARecordAndNeverBreaksTheReader) {
    StartGame();
    const std::string payload = Documents().Encode().value();
    constexpr size_t TRIES = 300;
    for (size_t i = 0; i < TRIES; ++i) {
        // Spreads the tries evenly: with a payload of 30,000 bytes, every hundredth byte is hit.
        // The last position is still inside the payload, so each cut really removes something, and
        // the first one leaves an empty payload.
        const size_t at = payload.size() * i / TRIES;
        EXPECT_FALSE(CacheSerializer::Decode(payload.substr(0, at))) << "cut at " << at;
        std::string damaged = payload;
        // The flipped bit moves with the try, from 0x80 at i = 0 to 0x01 at i = 7, and then starts
        // over.
        damaged[at] = static_cast<char>(damaged[at] ^ (0x80 >> (i % 8)));
        // The result is left open, because a flipped bit inside a number or a text can still give
        // a valid record. The call only has to return.
        CacheSerializer::Decode(damaged);
    }
    // The undamaged payload decodes, so the refusals above come from the cuts.
    EXPECT_TRUE(CacheSerializer::Decode(payload));
}

TEST_F(CachePayloadTest, AFileOfTheEarlierJsonFormStillReadsAndACutShortFileOfEitherFormFallsBackToTheOther) {
    // Written from cache_documents.json by the build before the payload became binary.
    const std::string earlier = Data("json_payload.dat.gz1");
    StartGame();
    const auto read = CacheSerializer::Decode(cache_files::Unframe(earlier).value());
    ASSERT_TRUE(read);
    ExpectSame(*read, Documents(), true);

    const std::string binary = cache_files::Frame(WithCoins(Documents(), 4).Encode().value());
    // Takes the bytes off the framed file rather than off the payload inside it.
    const auto cut = [](const std::string& bytes) { return bytes.substr(0, bytes.size() - 9); };
    // The fixture's bank has 3 coins and the binary file's has 4. In the third case the newer
    // binary file is cut, so the 3 of the earlier form is expected.
    const struct {
        std::string m_newer, m_older;
        int m_coins;
    } cases[] = {{earlier, binary, 3}, {binary, earlier, 4}, {cut(binary), earlier, 3}, {cut(earlier), binary, 4}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(fmt::format("case {}", i));
        Write(1, cases[i].m_newer);
        Write(2, cases[i].m_older);
        // Both files must be in place by now, since the cache is loaded as the client starts.
        StartGame();
        EXPECT_EQ(CachedCoins(), cases[i].m_coins);
        const auto levels = m_server->GetServerCache().GetAnswers().at("GET fraywork/levels {}");
        EXPECT_THAT(levels->GetOrder(), ElementsAre("level_002", "missing"));
        EXPECT_THAT(levels->GetHitFromIndex<GameRequests::Level>(0)->chunks, SizeIs(3));
        EXPECT_TRUE(levels->GetHelperObject<GameRequests::WeaponTemplate>("sword"));
    }
}

TEST_F(CachePayloadTest, ALargePayloadWithADamagedCountOrTooLittleMemoryForItIsBrokenAndTheFileBeforeIsRead) {
    StartGame();
    // A catalogue whose payload is large enough that a count with bit 23 flipped is still no more than the bytes
    // after it.
    CacheSerializer catalogue = Documents();
    // Taken out before the loop, because the reference from Find would dangle once emplace_back
    // moves the list.
    const Document level = Find(catalogue, "level_002");
    for (int number = 1; number <= 1'700; ++number) {
        catalogue.m_cacheObjects.emplace_back(fmt::format("catalogue_{:04}", number), level);
    }
    const std::string payload = catalogue.Encode().value();
    // The count of the first list or table under `key`, with bit 23 flipped. Room for that many elements of
    // `elementBytes` would take far more than the payload, though the count is no more than the bytes left.
    const auto flip = [&]<class Container>(std::string_view key, Container, size_t elementBytes) {
        std::string start;
        json::binary::AppendKey(start, key);
        start += static_cast<char>(json::binary::TagOf<Container>());
        // The key and the tag together mark the spot, and `at` is the first of the four count
        // bytes that follow them.
        const size_t at = payload.find(start) + start.size();
        std::string damaged = payload;
        // The count is stored low byte first, so the top bit of its third byte is bit 23: a count
        // of 3 becomes 8,388,611.
        damaged[at + 2] = static_cast<char>(damaged[at + 2] ^ 0x80);
        size_t count = 0;
        for (size_t i = 0; i < 4; ++i) count |= size_t{static_cast<uint8_t>(damaged[at + i])} << (8 * i);
        EXPECT_GE(count, size_t{1} << 23);
        // A count beyond the bytes left could be refused by a plain comparison. This one passes
        // such a check, so the reader must also avoid reserving room for it.
        EXPECT_LE(count, payload.size() - at - 4) << key;
        EXPECT_GT(count * elementBytes, 50 * payload.size()) << key;
        return damaged;
    };
    // What the payload itself takes as text, with its closing null.
    const size_t whole = payload.size() + 1;
    const struct {
        const char* m_what;
        std::string m_payload;
        size_t m_memory;
    } cases[] = {
        {"the enemies of a stage", flip("units", json::List(), sizeof(GameRequests::Unit)), whole},
        {"the members of the settings answer", flip("answer", json::Table(), sizeof(json::Table::Member)), whole},
        {"an undamaged payload with less memory than it takes", payload, whole / 2},
    };
    Write(2, cache_files::Frame(WithCoins(Documents(), 4).Encode().value()));
    for (const auto& [what, damaged, memory] : cases) {
        SCOPED_TRACE(what);
        Write(1, cache_files::Frame(damaged));
        // Only text logged after this point counts, or the message of the case before would
        // satisfy the check.
        const size_t logged = m_log.Text().size();
        std::optional<short_of_memory::Limit> limit;
        Start([&] {
            GameServerInterface().RegisterServerObjects();
            // The limit begins after the types are registered and just before the client starts,
            // so it bears on the load and not on the preparation.
            limit.emplace(memory);
        });
        // Read before the reset destroys the limit, which in turn is lifted before the checks, as
        // they allocate too.
        const size_t largest = limit->Largest();
        limit.reset();
        EXPECT_LE(largest, whole) << "no allocation is larger than the payload";
        EXPECT_THAT(m_log.Text().substr(logged), HasSubstr("the cache file pelta_cache.dat.gz1 is broken"));
        EXPECT_EQ(CachedCoins(), 4);
    }
}

} // namespace
