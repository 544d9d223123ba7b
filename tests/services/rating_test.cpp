/*
 * Drives the rate-us pop-up in a started game and checks where a rating leads. The fixture leaves
 * the pop-up open, a test taps a star and confirms, and the recorded platform calls show the link
 * that was opened.
 */
#include "support/play_test.h"

namespace {

using testing::ElementsAre;

constexpr auto POP_UP = "RatePopUp";

class Rating : public PlayTest {
protected:
    // With the threshold at 1, the first request comes before a recorded play and shows nothing;
    // after one play the second request is granted, so a test begins with the pop-up up.
    Rating() {
        StartAtHome();
        Settings().ratingsSettings->showAfterXGames = 1;
        Vexlin::ShowRateUs();
        EXPECT_FALSE(drive::IsShowing(POP_UP));
        Vexlin::RecordNewPlay();
        Vexlin::ShowRateUs();
    }

    /// Gives the link that was opened.
    std::string Confirm() {
        Tap("RateButton");
        m_game->Wait(1);
        EXPECT_FALSE(drive::IsShowing(POP_UP));
        const auto calls = TakeCalls("url");
        return calls.empty() ? "" : calls.back().m_args[0];
    }
};

TEST_F(Rating, AHighRatingOpensTheStorePageAndIsAskedOnce) {
    Tap("Star3");
    Tap("Star4");
    Tap("Star1");
    m_game->Wait(2);
    // Three taps give a single event: 4 stands, and the later tap on 1 changes nothing.
    EXPECT_THAT(Events("rate_us_pressed"), ElementsAre("rating=4"));
    EXPECT_EQ(Confirm(), "https://example.com/fraywork/android");
    Vexlin::ShowRateUs();
    EXPECT_FALSE(drive::IsShowing(POP_UP));
}

TEST_F(Rating, ALowRatingOpensAMailAfterAWait) {
    Tap("Star3");
    m_game->Wait(1);
    EXPECT_FALSE(drive::CanPress("RateButton"));
    EXPECT_THAT(Confirm(), testing::StartsWith("mailto:feedback@fraywork.example?subject=Fraywork%20feedback&body="));
}

TEST_F(Rating, StaysWhileOfflineAndClosesWhenThePageCannotOpen) {
    Tap("Star5");
    platform::Get().m_http.SetOnline(false);
    Tap("RateButton");
    EXPECT_THAT(drive::PopUpNames(), ElementsAre(POP_UP, "PopUpInfo"));
    Tap("CloseButton");
    platform::Get().m_http.SetOnline(true);
    Settings().links->appstoreAndroidURL.clear();
    EXPECT_EQ(Confirm(), "");
}

} // namespace
