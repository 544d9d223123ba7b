/*
 * Feeds JSON to the server cache and checks the answers and documents that come out. Receive files
 * each answer under the key "received", and LookUp then asks for it by document ids, by key or by
 * search. Answers and the cache share documents, so a newer copy that arrives later also shows
 * through an answer handed out before.
 */
#include "backend/client/client_test.h"
#include "backend/client/server_objects.h"
#include "settings/game_settings.h"

using namespace VXServer;
using namespace testing;

namespace {

struct AnswerTest : EngineTest {
    AnswerTest() { RegisterServerObjects(); }

    Answer Receive(std::string_view resources, Request request = {}) {
        return m_cache.CreateObjectHandler(json::Read(resources).value().TableOrEmpty(),
                                           {.m_request = request, .m_cacheKey = "received"});
    }
    Answer ReceivePlayer(const std::string& id, int updatedOn, const std::string& country = "GB",
                         Request request = {}) {
        return Receive(
            fmt::format(R"({{"hits": {{"{}": {{"object_type": "player", "updated_on": {}, "country": "{}"}}}}}})", id,
                        updatedOn, country),
            request);
    }
    Answer LookUp(Request request, std::string key) {
        return m_cache.GetCachedObjectHandler({.m_request = request, .m_cacheKey = key});
    }

    // Must be declared before the cache, which takes it by reference: members are built in this
    // order and destroyed in reverse.
    ServerClock m_clock;
    ServerCache m_cache{m_clock};
};

// The three shapes are hits with an order, hits without one, and a single object named by
// "object_id". An order may name ids without a document: "gone" stays, and the number 7 becomes an
// empty id. Only "p" counts as a hit, since "q" is not in the order and "a" has an unknown type.
TEST_F(AnswerTest, HitsAreFoundInEveryShapeOfAnswer) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {R"({"hits": {"q": {"object_type": "bank"}, "p": {"object_type": "player"}}, "order": ["p", "gone", 7]})",
         {"p", "gone", ""}},
        {R"({"hits": {"p": {"object_type": "player"}, "a": {"object_type": "unknown"}}})", {"p", "a"}},
        {R"({"object_id": "p", "p": {"object_type": "player"}})", {"p"}},
    };
    for (const auto& [resources, order] : cases) {
        const Answer answer = Receive(resources);
        EXPECT_EQ(answer->GetOrder(), order);
        EXPECT_EQ(answer->GetNumHitIDs(), 1);
        EXPECT_TRUE(answer->GetHitFromIndex<Player>(0));
        // A hit of another type and an index outside the hits, even a negative one, give null.
        EXPECT_FALSE(answer->GetHitFromIndex<Bank>(0) || answer->GetHitFromIndex(1) || answer->GetHitFromIndex(-1));
        EXPECT_THAT(answer->GetHelperObjects<ServerObjectDocument>(), IsEmpty());
    }
}

TEST_F(AnswerTest, LooseEntriesAreHelpersAndTheSettingsGetTheirIdentity) {
    // The key "settings" decides the type here, over the "bank" that the entry claims. A creation
    // key inside "extra_data" wins over the one beside it.
    const Answer answer = Receive(R"({"settings": {"object_type": "bank"}, "creation_key": "outer",
                                      "extra_data": {"creation_key": "inner"}})");
    ASSERT_TRUE(answer->GetHelperObject<VXGameSettings::GameSettings>());
    EXPECT_EQ(m_cache.GetDocument("settings")->objectID, "settings");
    EXPECT_EQ(answer->GetCreationKey(), "inner");
}

TEST_F(AnswerTest, OnlyANewerCopyReplacesADocumentAndOldAnswersThenGiveIt) {
    const Answer first = ReceivePlayer("p", 10, "GB");
    first->SetImportant(true);
    // An equal time of update is not newer, so the copy from GB stays; only the one with 11
    // replaces it.
    EXPECT_EQ(ReceivePlayer("p", 10, "FR")->GetHit<Player>("p")->country, "GB");
    ReceivePlayer("p", 11, "DE");
    EXPECT_EQ(first->GetHit<Player>("p")->country, "DE");

    ReceivePlayer("unimportant", 1);
    // Clearing spares the document of the answer that was marked important and drops the other.
    m_cache.Clear();
    EXPECT_THAT(m_cache.GetObjectIDs(), ElementsAre("p"));
    m_cache.RemoveObject("p");
    // Once the cache has lost the document, the answer falls back on the copy it arrived with.
    EXPECT_EQ(first->GetHit<Player>("p")->country, "GB");
}

TEST_F(AnswerTest, ALookUpTriesIdsThenTheKeyThenTheSearch) {
    ReceivePlayer("old", 10, "FR");
    const Answer received = ReceivePlayer("new", 20);
    // One of the two ids is missing, so the ids can't answer as a whole and the look-up goes on to
    // the key.
    Request request{.m_cacheObjectIDs = {"new", "missing"},
                    .m_hitCacheSearch = CacheSearchCriteria::Of<ServerObjectDocument>()};
    EXPECT_EQ(LookUp(request, "received"), received);

    // No answer has the key "a", so the search runs. It puts the document updated at 10 before the
    // one at 20, and the answer takes the older time as its own.
    const Answer searched = LookUp(request, "a");
    EXPECT_THAT(searched->GetOrder(), ElementsAre("old", "new"));
    EXPECT_EQ(searched->GetCreationTime(), 10);
    // A field without a value matches documents that lack it, so the unknown key does not exclude
    // "old".
    request.m_hitCacheSearch->m_fieldData = {{"country", "FR"}, {"no_such_key", std::nullopt}};
    EXPECT_THAT(LookUp(request, "b")->GetOrder(), ElementsAre("old"));
    request.m_hitCacheSearch = CacheSearchCriteria::Of<Bank>();
    EXPECT_FALSE(LookUp(request, "c"));
    // Now both ids are cached, so they win over the key and give the order in which they were
    // asked for.
    request.m_cacheObjectIDs = {"new", "old"};
    EXPECT_THAT(LookUp(request, "received")->GetOrder(), ElementsAre("new", "old"));
}

TEST_F(AnswerTest, ASearchCanJoinTheNetworksAnswerUntilItsTemporaryObjectsAreRemoved) {
    ReceivePlayer("cached", 1);
    const std::string temporary = m_cache.CreateServerObject<Player>()->objectID;
    Request request{.m_hitCacheSearch = CacheSearchCriteria::Of<Player>()};
    // Puts what the search finds in the cache in front of what the network sent.
    request.m_hitCacheSearch->m_includeInServerResponse = true;
    EXPECT_THAT(ReceivePlayer("sent", 1, "GB", request)->GetOrder(), ElementsAre(temporary, "cached", "sent"));

    // The stored answer must not go on naming a temporary object that has been removed.
    m_cache.RemoveObject(temporary);
    EXPECT_THAT(LookUp(request, "received")->GetOrder(), ElementsAre("cached", "sent"));
}

} // namespace
