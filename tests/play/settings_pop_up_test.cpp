/*
 * Opens the settings pop-up as a player would and checks its toggles, feedback mail and links,
 * then the gate that stops a fight from starting offline. Opened links are read from the recorded
 * "url" calls; TakeCalls also removes them, so each check sees only what came since the last.
 */
#include "core/ui/settings/pop_up_settings.h"
#include "platform/platform.h"
#include "support/play_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class SettingsPopUpTest : public PlayTest {
protected:
    void Open() {
        Tap("SettingsButton");
        m_game->Wait(0.5);
    }
    static std::string ToggleState(const std::string& name) {
        return engine::World::Get().Root().FindDescendant(name)->Get<VXCore::UIAnimator>()->GetCurrentAnim();
    }
};

TEST_F(SettingsPopUpTest, TheTogglesSurviveARestartAndTheBackKeyCloses) {
    StartAtHome();
    Open();
    EXPECT_EQ(ToggleState("SoundToggle"), "On");
    Tap("SoundToggle");
    Tap("HapticsToggle");
    m_game->Back();
    m_game->Wait(0.5);
    EXPECT_THAT(drive::PopUpNames(), IsEmpty());
    // The first game has to end before the second starts, so that "Off" below comes from what was
    // saved and not from live objects.
    Quit();

    StartAtHome();
    Open();
    EXPECT_EQ(ToggleState("SoundToggle"), "Off");
    EXPECT_EQ(ToggleState("HapticsToggle"), "Off");
}

TEST_F(SettingsPopUpTest, FeedbackOpensAnEscapedMailLinkOrSaysThatThereIsNoConnection) {
    m_settings.m_platform.m_config.m_language = "es";
    StartAtHome();
    Open();
    Tap("FeedbackButton");
    // Only the beginning of the body is compared. The letter ó is two bytes in UTF-8 and becomes
    // %c3%b3, and a space becomes %20 rather than a plus sign.
    EXPECT_THAT(
        TakeCalls("url").at(0).m_args.at(0),
        testing::StartsWith("mailto:feedback@fraywork.example?subject=Opini%c3%b3n%20sobre%20Fraywork&body=%c2%a1Cu"));
    EXPECT_EQ(VXUserInterface::PopUpSettings::MyEscapeURL("p 1+2&x=\n~*"), "p%201%2b2%26x%3d%0a~*");

    platform::Get().m_http.SetOnline(false);
    Tap("FeedbackButton");
    EXPECT_THAT(TakeCalls("url"), IsEmpty());
    EXPECT_THAT(drive::PopUpNames(), Contains("PopUpInfo"));
}

TEST_F(SettingsPopUpTest, TheLinksComeFromTheSettingsAndMissingOnesOpenNothing) {
    StartAtHome();
    Settings().links->publishingLink = "https://example.com/publish";
    Settings().gdpr->privacyPolicyLink = "https://example.com/privacy";
    Open();
    Tap("PublishButton");
    EXPECT_EQ(TakeCalls("url").at(0).m_args.at(0), "https://example.com/publish");
    Tap("PrivacyButton");
    EXPECT_EQ(TakeCalls("url").at(0).m_args.at(0), "https://example.com/privacy");
    ReturnHome();

    // The two gaps show differently: without the links object the publish button cannot be
    // pressed, while an empty privacy link leaves its button pressable but opens nothing.
    Settings().links = nullptr;
    Settings().gdpr->privacyPolicyLink.clear();
    Open();
    EXPECT_FALSE(drive::CanPress("PublishButton"));
    Tap("PrivacyButton");
    EXPECT_THAT(TakeCalls("url"), IsEmpty());
}

using ConnectionGateTest = PlayTest;

TEST_F(ConnectionGateTest, HoldsAnOfflineFightBackOnceEveryThresholdIsMet) {
    StartAtHome();
    auto& rule =
        *(Settings().forceConnectionSettingsAndroid = std::make_shared<VXGameSettings::ForceConnectionSettings>());
    rule.enabled = true;
    rule.showAfterXBoots = rule.showAfterXSessions = 1;
    EXPECT_TRUE(Vexlin::CheckCanPlay());

    platform::Get().m_http.SetOnline(false);
    for (int32_t* threshold : {&rule.showAfterXBoots, &rule.showAfterXSessions, &rule.showAfterXGames}) {
        // Raising one threshold at a time leaves just that one unmet, and the offline player may
        // still play. It is lowered again so that all three are met when Play is tapped.
        ++*threshold;
        EXPECT_TRUE(Vexlin::CheckCanPlay());
        --*threshold;
    }

    Tap("PlayButton");
    EXPECT_EQ(Events("no_internet_connection").size(), 1);
    m_game->Back();
    m_game->Wait(3);
    EXPECT_THAT(drive::PopUpNames(), ElementsAre("PopUpForceConnection"));
    // The back key left the pop-up standing; the returning connection alone must clear it, within
    // 1.5 seconds.
    platform::Get().m_http.SetOnline(true);
    m_game->Until("PlayButton", 1.5);
    Tap("PlayButton");
    m_game->Until("GameScreen", 1);
}

} // namespace
