/*
 * Tests of how the client gets its player, keeps it across runs and signs requests with it, and of
 * the push token, advertising id and test groups. Each Start kills the run and begins another on
 * the same disk, so a later run shows what the earlier one saved. The evidence is mostly the back
 * end's own list of requests: a "POST users" is a registration, and a signed request carries a
 * hash and the player's id. What a run loaded is read between Start and Settle, before any answer
 * can change it.
 */
#include "backend/client/client_test.h"
#include "backend/documents/gdpr_consent_record.h"
#include "core/device/app_delegate_loudspeaker.h"

using namespace VXServer;
using namespace testing;

namespace {

using PlayerTest = ClientTest;

TEST_F(PlayerTest, AFailedRegistrationWaitsForTheNextStartAndOrdinaryRequestsAreDroppedMeanwhile) {
    // Used up by the first start, so the second one's registration gets an ordinary answer.
    m_backend.Force("POST users", {500});
    StartSettled();
    const Caller caller = Ask(Levels());
    Pass(60);
    // The one call is the failed registration itself: it was not repeated within the minute, and
    // the levels request never left. Its caller hears nothing, not even an error.
    EXPECT_EQ(m_backend.Count(), 1);
    EXPECT_THAT(caller->m_outcomes, IsEmpty());

    StartSettled();
    EXPECT_TRUE(m_server->GetAuthPlayer().HasPlayer());
}

TEST_F(PlayerTest, ARegistrationThatFreezesRequestsStillGivesThePlayer) {
    m_backend.Freeze(true);
    StartSettled();
    // Not settled on purpose: no answer has come yet, so the frozen state seen next was kept from
    // the run before.
    Start();
    EXPECT_TRUE(m_server->GetRequestsFrozen());
    Settle();
    // One registration over both runs shows that the second one loaded the player, and its GET
    // succeeds in spite of the freeze.
    EXPECT_EQ(m_backend.Count("POST users"), 1);
    EXPECT_EQ(m_backend.Requests("GET users").at(0).m_status, 200);
}

TEST_F(PlayerTest, ADamagedOrMissingProtectedStoreStillSignsAsThePlayerFromItsLastGoodCopy) {
    const platform::Path credentials = m_platform->m_directory.Root() / "credentials.json";
    // The suffix joins the file name with no separator, giving credentials.json.bak.
    const platform::Path copy = platform::Path(credentials) += ".bak";
    // An old copy is never combined with damage at once, since then neither file would still hold
    // the player.
    const struct {
        const char* m_damage;
        /// As an earlier build left it: the copy of the store from before the player was registered.
        bool m_copyFromBeforeRegistration;
        /// Right after the registering run, with no undamaged start between to bring the copy up to the store.
        bool m_damagedAtOnce;
    } cases[] = {{"cut short", false, false}, {"removed", false, false},  {"cut short", true, false},
                 {"removed", true, false},    {"cut short", false, true}, {"removed", false, true}};
    for (const auto& [damage, copyFromBeforeRegistration, damagedAtOnce] : cases) {
        SCOPED_TRACE(fmt::format("{}, {}{}", damage, copyFromBeforeRegistration ? "old copy" : "copy of this build",
                                 damagedAtOnce ? ", at once" : ""));
        // Each case begins without a player or any file of the case before.
        std::filesystem::remove_all(m_platform->m_directory.Root());
        Start();
        // Read between Start and Settle, when the store exists but registration has not been
        // answered. This is what later stands in for an old copy.
        const std::string unregistered = platform::ReadFile(credentials).value();
        Settle();
        const AuthDetails registered = m_server->GetAuthPlayer();
        ASSERT_TRUE(registered.HasPlayer() && !registered.m_authCreationKey.empty());
        if (copyFromBeforeRegistration) platform::ReplaceFile(copy, unregistered);
        // A start with an undamaged store renews the copy from it, which is what repairs an old
        // copy in time.
        if (!damagedAtOnce) StartSettled();

        const std::string whole = platform::ReadFile(credentials).value();
        if (damage == std::string_view("removed")) {
            platform::RemoveFile(credentials);
        } else {
            platform::ReplaceFile(credentials, whole.substr(0, whole.size() / 2));
        }
        // Requests are listed in the order they came, so those from index `before` on belong to
        // the run with the damaged store.
        const int before = m_backend.Count(), registrations = m_backend.Count("POST users");
        StartSettled();
        Ask(Levels());
        Settle();

        EXPECT_EQ(m_server->GetAuthPlayer().m_authCreationKey, registered.m_authCreationKey);
        EXPECT_EQ(m_backend.Count("POST users"), registrations);
        const auto sent = m_backend.Requests();
        // At least two requests must follow, or the loop would prove little.
        ASSERT_GT(std::ssize(sent), before + 1);
        for (auto request = sent.begin() + before; request != sent.end(); ++request) {
            EXPECT_EQ(request->m_status, 200) << request->m_call.m_path;
            EXPECT_TRUE(request->m_payload.contains("request_data_hash")) << request->m_call.m_path;
            EXPECT_EQ(request->m_payload.value("auth_player_id", ""), registered.m_authPlayerId);
        }
    }
}

TEST_F(PlayerTest, AKeyThatTheDiskRefusesAtRegistrationIsWrittenLaterInTheRunOrTheNextStartRegistersAgain) {
    const struct {
        const char* m_disk;
        /// How many changes to the protected store's files the disk refuses, from the registering run's start.
        int m_refusals;
        /// The disk has room again before the run's pause.
        bool m_roomAtPause;
    } cases[] = {{"full for the whole run", INT_MAX, false},
                 {"refusing one write", 1, false},
                 {"full until the pause", INT_MAX, true}};
    // Shared with the hook by reference: the test sets it and each refused change takes one off.
    // At 1 the first change fails and the next goes through; at 0 the disk works normally.
    int refusals = 0;
    platform::FailFileChanges([&](const platform::Path& path) {
        // Matching the start of the name also covers the .tmp and .bak files beside the store.
        if (refusals == 0 || !path.filename().string().starts_with("credentials.json")) return false;
        --refusals;
        return true;
    });
    // Removes the hook on every way out, a failed ASSERT included. Being declared after
    // `refusals`, it is destroyed first, so the hook never outlives the counter it refers to.
    const struct Restore {
        ~Restore() { platform::FailFileChanges({}); }
    } restore;

    for (const auto& [disk, refusalsAtRegistration, roomAtPause] : cases) {
        SCOPED_TRACE(disk);
        // After a single refusal a later write of the same run succeeds, and with room at the
        // pause the write then does. Otherwise the key is lost with the run.
        const bool keyLands = refusalsAtRegistration == 1 || roomAtPause;
        std::filesystem::remove_all(m_platform->m_directory.Root());
        // Without a network no player is registered here, which leaves the registration to the
        // next run, where the disk refuses.
        StartSettled([] { platform::Get().m_http.SetOnline(false); });
        const size_t logged = m_log.Text().size();
        // Set in `prepare`, which runs after the old run has ended, so that run's last writes use
        // up no refusals.
        Start([&, refusalsAtRegistration = refusalsAtRegistration] { refusals = refusalsAtRegistration; });
        Settle();
        const AuthDetails registered = m_server->GetAuthPlayer();
        EXPECT_TRUE(registered.HasPlayer());
        EXPECT_THAT(m_log.Text().substr(logged), HasSubstr("credentials.json.tmp: Input/output error"));
        if (roomAtPause) refusals = 0;
        m_world->Quit();
        // The registering run is over, so the starts below have a working disk in every case.
        refusals = 0;

        const int before = m_backend.Count(), registrations = m_backend.Count("POST users");
        // The first start shows what reached the disk, the second that its outcome lasts.
        for (int start = 0; start < 2; ++start) {
            Start();
            const AuthDetails loaded = m_server->GetAuthPlayer();
            EXPECT_EQ(loaded.HasPlayer(), !loaded.m_authCreationKey.empty()) << "a player id without its key";
            // Only on the first start, because by the second a lost player has been replaced by a
            // newly registered one.
            if (start == 0) {
                EXPECT_EQ(loaded.m_authPlayerId, keyLands ? registered.m_authPlayerId : "");
            }
            Settle();
            Ask(Levels());
            Settle();
        }

        const std::string player = m_server->GetAuthPlayer().m_authPlayerId;
        EXPECT_EQ(m_backend.Count("POST users"), registrations + (keyLands ? 0 : 1));
        if (keyLands) {
            EXPECT_EQ(player, registered.m_authPlayerId);
        }
        const auto sent = m_backend.Requests();
        ASSERT_GT(std::ssize(sent), before + 2);
        for (auto request = sent.begin() + before; request != sent.end(); ++request) {
            // A registration has no player to sign as yet.
            if (request->m_call.m_method == "POST" && request->m_call.m_path == "users") continue;
            EXPECT_EQ(request->m_status, 200) << request->m_call.m_path;
            EXPECT_TRUE(request->m_payload.contains("request_data_hash")) << request->m_call.m_path;
            EXPECT_EQ(request->m_payload.value("auth_player_id", ""), player) << request->m_call.m_path;
        }
    }
}

TEST_F(PlayerTest, ANewPushTokenIsSentOnceAndItsAnswerBringsTheConsentRecord) {
    struct Consent : PlayerHandler::IConsentManager {
        void SetConsentRecord(std::shared_ptr<GDPRConsentRecord> record) override { m_record = record; }
        std::shared_ptr<GDPRConsentRecord> m_record;
    } consent;
    StartSettled();
    m_handler->SetGDPRManager(&consent);
    // The record is put straight into the back end's store, so the client can learn of it only
    // from an answer, here the one to the token.
    m_backend.WithStore([&](devserver::Store& store) {
        store.PutPlayerDocument(m_server->GetAuthPlayer().m_authPlayerId,
                                {{"object_id", "c"}, {"object_type", "gdpr_consent_record"}});
    });
    const int before = m_backend.Count("PUT users");
    // The same token is raised twice, and the count below allows one request for both.
    for (int i = 0; i < 2; ++i) {
        VXCore::AppDelegateLoudspeaker::RegisteredForRemoteNotifications.Raise("token");
        Settle();
    }
    EXPECT_EQ(m_backend.Count("PUT users"), before + 1);
    EXPECT_EQ(m_backend.Requests("PUT users").back().m_arguments["push_notification_token"], "token");
    EXPECT_TRUE(consent.m_record);
}

TEST_F(PlayerTest, TheAdvertisingIdIsSentHashedAndOnlyWhenTrackingIsOnAndItIsNew) {
    // Three runs with one update between them: the empty id sends nothing, "abc" is sent, and
    // "ABC" counts as the same id.
    for (const char* id : {"", "abc", "ABC"}) StartSettled([&] { platform::Get().m_device.m_advertisingId = id; });
    const auto updates = m_backend.Requests("PUT users");
    ASSERT_THAT(updates, SizeIs(1));
    EXPECT_EQ(updates[0].m_arguments["advertising_id"], "902FBDD2B1DF0C4F70B4A5D23525E932");
}

TEST_F(PlayerTest, GroupsAreDrawnByWeight) {
    auto& hook = engine::CreateObject("Hook").Add<ServerInterface>();
    // Of these four, the one switched off and the one without a name are left out of the draw.
    hook.m_clientAB.m_clientABTests = {{true, "weighted", {{"light", 1}, {"heavy", 3}}},
                                       {false, "off", {{"x", 1}}},
                                       {true, "", {{"x", 1}}},
                                       {true, "empty", {}}};
    m_groups.Initialise(&hook);
    int light = 0;
    // With no save store, every call draws afresh.
    for (int i = 0; i < 2000; ++i) light += m_groups.AssignGroups().at("weighted") == "A";
    // Groups are lettered by position, so "A" is light. Its weight is 1 of 4, hence 500 of 2,000
    // draws, and the margin of 80 is about four standard deviations (19.4 each).
    EXPECT_NEAR(light, 500, 80);
    // A test without groups still gives "A". The weighted one is matched by name alone, as its
    // group is random.
    EXPECT_THAT(m_groups.AssignGroups(), ElementsAre(Pair("empty", "A"), Key("weighted")));
}

} // namespace
