/*
 * Plays through the consent question: where it is asked, what an answer changes for tracking and
 * ads, and how the answer gets to the back end. The tests set the region and the network, start
 * the game, answer by tapping, and then compare three views: the pop-up on screen, the last call
 * that switched tracking, and the player's record in the back end's store. Starting the game again
 * within a test keeps the device's saved data, so an answer from one run is still there in the
 * next.
 */
#include "services/ads/ads_check_can_show.h"
#include "services/consent/gdpr_manager.h"
#include "settings/game_settings_events.h"
#include "support/play_test.h"
#include "support/test_backend.h"

namespace {

using devserver::Json;

constexpr auto POP_UP = "PopUpGDPR";
constexpr auto RECORD = "gdpr_consent_record";

class Consent : public PlayTest {
protected:
    // GB is a region where the question is asked. A test that needs another region sets it before
    // Start.
    Consent() {
        m_backend.Configure(m_settings.m_platform.m_config);
        m_settings.m_platform.m_config.m_region = "GB";
    }

    /// Nothing is sent for a player whom the back end does not know yet.
    void StartRegistered() {
        Start();
        ASSERT_TRUE(m_game->RunUntil([] { return VXCore::Keystone::Instance().Server().GetHasAuthPlayer(); }));
    }

    // The order matters: the agree button cannot be pressed until the box is ticked, and the close
    // button comes after it.
    void Agree() {
        m_game->Until("ConsentTick");
        EXPECT_FALSE(drive::CanPress("AgreeButton"));
        for (const char* control : {"ConsentTick", "AgreeButton", "CloseButton"}) Tap(control);
        m_game->Wait(1);
    }

    /// Gives the back end's entry for the player's answer, after laying `change` over it.
    Json Entry(const Json& change = Json::object()) {
        // Finds and changes the entry within one WithStore call. With no record or no matching
        // entry the result is an empty object, which callers can query for a status without a
        // special case.
        const std::string player = VXCore::Keystone::Instance().Server().GetPlayerID();
        Json found = Json::object();
        m_backend.WithStore([&](devserver::Store& store) {
            Json record = store.PlayerDocument(player, RECORD);
            if (record.is_null()) return;
            for (Json& entry : record["consents"]) {
                if (entry["consent_id"] != "consent_1") continue;
                // The entry is a reference into the record, so the update is part of what is put
                // back below. An empty change alters nothing and makes this a plain read.
                entry.update(change);
                found = entry;
            }
            store.PutPlayerDocument(player, record);
        });
        return found;
    }
    bool BackendLearns(const std::string& status) {
        // Polls, because the answer is sent in the background. The status is tested first, so the
        // time is looked at only in an entry that was found.
        return m_game->RunUntil([&] { return Entry().value("status", "") == status && Entry()["device_time"] > 0; },
                                20);
    }

    /// The last word on tracking.
    static bool Tracks() {
        // Later calls overwrite earlier ones, and no call at all counts as not tracking. The calls
        // are used up, so a second use sees only what happened since.
        bool tracks = false;
        for (const auto& call : TakeCalls("usage")) {
            if (call.m_call == "enabled") tracks = call.m_args[0] == "true";
        }
        return tracks;
    }

    TestBackend m_backend;
};

TEST_F(Consent, IsAskedInTheEuAndWhereTheRegionIsUnknown) {
    // The code's letter case must not matter, and an empty region is treated like one where
    // consent is needed. Without the question, tracking is on from the start.
    for (const auto& [region, asked] : {std::pair("US", false), {"GB", true}, {"gb", true}, {"", true}}) {
        m_settings.m_platform.m_config.m_region = region;
        Start();
        m_game->Wait(1);
        EXPECT_EQ(drive::IsShowing(POP_UP), asked) << region;
        EXPECT_EQ(Tracks(), !asked) << region;
    }
}

TEST_F(Consent, OnlyARefusalWhereConsentIsAskedStretchesTheInterstitialCooldown) {
    // One device in turn, so the refusal of the third run is still saved in the later ones.
    const struct {
        const char* m_region;
        bool m_refuse;
        int64_t m_cooldown;
    } runs[] = {
        {"US", false, 120'000},
        {"GB", false, 120'000}, // asked, and not answered yet
        {"GB", true, 180'000},
        {"US", false, 120'000}, // the saved refusal was given where the question no longer applies
        {"", false, 180'000},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.m_region);
        m_settings.m_platform.m_config.m_region = run.m_region;
        Start();
        m_game->Wait(1);
        if (run.m_refuse) Tap("NoThanksButton");
        // The rules are built anew in each run, with that run's own consent manager.
        VXAds::AdsCheckCanShow rules;
        rules.SetGDPRManager(VXCore::Keystone::Instance().GDPR().m_gdprManager);
        VXGameSettings::GameSettingsExtensions::GetAdSettings(Settings())->interstitialGlobalCoolDown = 120'000;
        // Where a refusal counts, 120'000 times 1.5 gives 180'000; otherwise the cooldown stays at
        // 120'000. The last run refuses nothing itself but still gets the longer one from the
        // saved refusal.
        Settings().gdpr->interstitialGlobalCoolDownNoConsentMultiplier = 1.5f;
        EXPECT_EQ(rules.GetInterstitialGlobalCoolDown(), run.m_cooldown);
    }
}

TEST_F(Consent, AnAgreementReachesTheBackEndAndIsNotAskedAgain) {
    StartRegistered();
    Agree();
    EXPECT_TRUE(Tracks());
    EXPECT_TRUE(BackendLearns("consented"));

    // The saved agreement still holds, so the question stays away, yet without an advertising id
    // tracking must remain off.
    Start([] { platform::Get().m_device.m_advertisingId.clear(); });
    m_game->Wait(1);
    EXPECT_FALSE(drive::IsShowing(POP_UP));
    EXPECT_FALSE(Tracks()) << "the device limits tracking";
}

TEST_F(Consent, ARefusalMadeOfflineHoldsAndIsSentInALaterRun) {
    Start([] { platform::Get().m_http.SetOnline(false); });
    Tap("NoThanksButton");
    // The refusal was made before the back end knew the player. This run registers one, and by the
    // run after it the refusal must have arrived.
    StartRegistered();
    Start();
    EXPECT_TRUE(BackendLearns("refused"));
    EXPECT_FALSE(drive::IsShowing(POP_UP));
    EXPECT_FALSE(Tracks());
}

TEST_F(Consent, AnOlderEntryIsCorrectedAndARevokedOneIsAskedAgain) {
    StartRegistered();
    Agree();
    ASSERT_TRUE(BackendLearns("consented"));
    // A device time of 1 makes the back end's entry older than the answer on the device, so the
    // device's answer wins and is sent again.
    Entry({{"status", "refused"}, {"device_time", 1}});
    Start();
    ASSERT_TRUE(BackendLearns("consented"));

    // Unlike the older refusal above, a revoked entry overrules the device: the game forgets its
    // answer and has to ask once more.
    Entry({{"status", "admin_revoked"}});
    Start();
    // Fetched after Start, so that it is the manager of this run.
    const auto& manager = *VXCore::Keystone::Instance().GDPR().m_gdprManager;
    ASSERT_TRUE(m_game->RunUntil([&] { return !manager.HasAnsweredGDPR(); }, 20));
    // The question comes back when the player returns to the game, here after an hour away.
    platform::Get().m_clock.Shift(3600);
    m_game->Pause();
    m_game->Resume();
    Agree();
    // A settings update right after the new answer must not undo it.
    VXGameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
    EXPECT_TRUE(manager.HasGivenConsent());
    EXPECT_TRUE(BackendLearns("consented"));
}

TEST_F(Consent, IsStillAskedOfflineAfterSettingsThatLeaveItOut) {
    m_backend.WithStore([](devserver::Store& store) {
        const Json served = store.Document("settings");
        // Builds a settings document from four keys, so what the game downloads has no consent
        // part.
        Json document = Json::object();
        for (const char* key : {"object_id", "object_type", "gameID", "economySettings"}) document[key] = served[key];
        store.Put(document);
    });
    bool updated = false;
    // Listens before Start, so that the update cannot slip by unseen.
    const engine::Subscription subscription =
        VXGameSettings::GameSettingsEvents::GameSettingsUpdated.Listen([&] { updated = true; });
    Start();
    ASSERT_TRUE(m_game->RunUntil([&] { return updated; }, 20));
    ASSERT_TRUE(drive::IsShowing(POP_UP));

    // This run cannot download any settings, and the earlier ones that lacked the consent part
    // must not have switched the question off.
    Start([] { platform::Get().m_http.SetOnline(false); });
    m_game->Wait(1);
    EXPECT_TRUE(drive::IsShowing(POP_UP));
}

} // namespace
