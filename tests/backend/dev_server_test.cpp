/*
 * Tests the development server's own rules: who may ask for what, when a document counts as
 * changed, and which set-ups it refuses. Most checks call Service::Handle directly, without a
 * network; the last test opens real ports. The fixture registers one player, whose id and creation
 * key then sign the calls.
 */
#include <gmock/gmock.h>

#include "core/utils/crypto.h"
#include "support/test_backend.h"

using namespace devserver;

namespace {

struct DevServerTest : testing::Test {
    DevServerTest() {
        // The documents have to exist before the service is built, and the player has to be
        // registered before Signed can use his id and key.
        SetVolume(1);
        Restart();
        const Json created =
            ResourcesOf(m_service->Handle({.m_method = "POST", .m_path = "users", .m_body = R"({"install_id": "i"})"}));
        m_playerId = created["order"][0];
        m_key = created["creation_key"];
    }

    // The old service is destroyed before the new one reads the same state file, so what was held
    // in memory alone is lost.
    void Restart() { m_service.emplace(m_directory.Path() / "state.json", m_documents); }
    void SetVolume(int volume) {
        platform::ReplaceFile(m_documents, fmt::format(R"({{"cached_objects": {{"settings":
            {{"object_id": "settings", "object_type": "game", "updated_on": 1, "volume": {}}}}}}})",
                                                       volume));
    }
    // The body holds its response as a string of JSON, hence the two parses.
    static Json ResourcesOf(const Reply& reply) {
        return ParseObject(TextAt(ParseObject(reply.m_body), "response"))["resources"];
    }
    Call Signed(const std::string& path) const {
        const std::string data = Json{{"uri", "https://localhost:1/" + path}}.dump();
        return {.m_method = "GET",
                .m_path = path,
                .m_query = {{"auth_player_id", m_playerId},
                            {"request_data", data},
                            {"request_data_hash", VXCore::Crypto::GetHMAC(m_key, data)}}};
    }
    int64_t SettingsUpdatedOn() {
        return ResourcesOf(m_service->Handle(Signed("games-settings")))["helper_objects"]["settings"]["updated_on"];
    }

    // Declared first, because m_documents is built from it and the service must be gone before the
    // directory is.
    TempDirectory m_directory;
    LogCapture m_log;
    const platform::Path m_documents = m_directory.Path() / "documents.json";
    std::optional<Service> m_service;
    std::string m_playerId;
    std::string m_key;
};

TEST_F(DevServerTest, OnlyAPlayersOwnHashForThatVeryRequestIsAccepted) {
    EXPECT_EQ(m_service->Handle(Signed("users/" + m_playerId)).m_status, 200);
    EXPECT_EQ(m_service->Handle(Signed("users/another")).m_status, 403);
    EXPECT_EQ(m_service->Handle(Signed("nowhere")).m_status, 404);
    for (const char* key : {"auth_player_id", "request_data", "request_data_hash"}) {
        Call tampered = Signed("games-settings");
        tampered.m_query[key] += " ";
        EXPECT_EQ(m_service->Handle(tampered).m_status, 401) << key;
    }
    // The hash is genuine, but the signed uri still names games-settings, so it does not open
    // another path.
    Call replayed = Signed("games-settings");
    replayed.m_path = "fraywork/levels";
    EXPECT_EQ(m_service->Handle(replayed).m_status, 401);
    EXPECT_EQ(m_service->Handle({.m_method = "POST", .m_path = "users", .m_body = "[[["}).m_status, 400);
}

TEST_F(DevServerTest, UpdatedOnRisesWithEveryChangeAndOnlyThen) {
    int64_t last = SettingsUpdatedOn();
    Restart();
    EXPECT_EQ(SettingsUpdatedOn(), last);
    // Going back to volume 1 is a change as well: the number rises again and does not return to
    // its first value.
    for (const int volume : {2, 1}) {
        SetVolume(volume);
        const int64_t updatedOn = SettingsUpdatedOn();
        EXPECT_GT(updatedOn, std::exchange(last, updatedOn));
    }
    // Text that does not parse leaves the last good documents in use.
    platform::ReplaceFile(m_documents, "{half written");
    EXPECT_EQ(SettingsUpdatedOn(), last);
}

TEST_F(DevServerTest, ABrokenStateFileAndATakenPortAreRefused) {
    platform::ReplaceFile(m_directory.Path() / "state.json", "{");
    EXPECT_THROW(Restart(), platform::SetupError);

    const DevServer first({m_directory.Path() / "first"});
    EXPECT_THROW(DevServer({m_directory.Path() / "second", first.Port()}), platform::SetupError);
}

} // namespace
