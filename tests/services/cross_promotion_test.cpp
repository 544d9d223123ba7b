/*
 * Checks the promotions for other games: how their clips are downloaded, kept and replaced when
 * damaged, how the interstitial, boot, ambient and banner views play them, and how often they may
 * show. Boot restarts the game and waits for the downloads, and a new install has no ads until its
 * second boot, so several tests boot twice. Between runs the tests damage the kept file or force
 * the back end's replies, then compare the download count, the log and the bytes on disk. The back
 * end and the log live through all runs of a test, so their counts are mostly compared with a
 * value taken just before.
 */
#include <fstream>
#include <random>

#include "backend/creatives.h"
#include "core/events/ad_events.h"
#include "core/save/service_buckets.h"
#include "core/utils/crypto.h"
#include "platform/video/video_encoder.h"
#include "services/ads/ads_check_can_show.h"
#include "services/cross_promotion/cross_promotion_display.h"
#include "services/cross_promotion/views/cross_promotion.h"
#include "support/decoder_watch.h"
#include "support/play_test.h"
#include "support/test_backend.h"

namespace {

using namespace VXCrossPromotion;
using testing::Contains;
using testing::ElementsAre;

constexpr auto POP_UP = "CrossPromotionInterstitialPopup";
constexpr auto CLIP = "images/plufo_hop.mp4";
constexpr auto DISPLAYED = "vexlin_intersitial_displayed";

class Promotion : public PlayTest {
protected:
    Promotion() { m_backend.Configure(m_settings.m_platform.m_config); }

    /// Starts or restarts the game, and waits for the ads and their downloads.
    void Boot() {
        // Quits in good order first, unlike a bare Start on a running game, which other tests use
        // as a kill.
        if (m_game) Quit();
        Start();
        // The location is null until the ads have arrived, and the platform is busy while clips
        // and pictures are still loading or being checked.
        ASSERT_TRUE(m_game->RunUntil([] { return Location("Interstitial") && !platform::Get().IsBusy(); }));
        m_game->Wait(0.5);
    }
    static const VXCore::CrossPromotionAccess& Access() { return VXCore::Keystone::Instance().CrossPromotion(); }
    static CrossPromotionDisplay& Display() { return *Access().m_crossPromotionDisplay; }
    static CrossPromotionLocation* Location(const std::string& name) {
        return Access().m_crossPromotionManager->GetLocationSettings(name);
    }
    // Each finish adds to m_finished, so a test can tell a callback that never came from one that
    // came twice.
    void ShowInterstitial() {
        Display().ShowCrossPromotionInterstitial([this] { ++m_finished; }, "test");
    }
    /// Where the interstitial's first clip is kept, whether or not it is there now.
    static platform::Path KeptClip() {
        // The file is named by the hash of the clip's address, so the path can be worked out even
        // when the file is missing. It follows the ad that GetAd gives now, so tests that go on to
        // show ads keep the path from an earlier call.
        const std::string hash = VXCore::Encryption::CalculateMD5Hash(Location("Interstitial")->GetAd().videoUrl);
        return platform::Get().m_directory.Files() / (CrossPromotionCache::VIDEO_PATH + hash + ".mp4");
    }
    /// The served bytes of one of the back end's pictures or clips.
    static std::string Served(const std::string& name) { return devserver::Creative(name).value().m_body; }
    size_t Logged(std::string_view line) const {
        // Counts over the whole log of the test, including earlier runs, so callers compare two
        // counts.
        size_t count = 0;
        for (size_t at = m_log.Text().find(line); at != std::string::npos; at = m_log.Text().find(line, at + 1)) {
            ++count;
        }
        return count;
    }
    template <class T>
    static T* OnCanvas() {
        // Gives null when the canvas holds no such component, and some tests expect exactly that.
        return VXCore::Keystone::Instance().Core().GetCanvas()->GetInChildren<T>();
    }

    TestBackend m_backend;
    int m_finished = 0;
};

TEST_F(Promotion, AClipIsDownloadedOncePlaysWithItsCountdownAndOpensItsLink) {
    Boot();
    // The second boot must find the kept clip, so the download count stays at 1.
    Boot();
    EXPECT_EQ(m_backend.Count(CLIP), 1);
    ShowInterstitial();
    m_game->Wait(0.5);
    EXPECT_THAT(Events(DISPLAYED), ElementsAre("name=plufo_hop location=test"));
    EXPECT_THAT(drive::VisibleTexts(), Contains("3"));
    const auto* video = OnCanvas<engine::VideoPlayer>();
    ASSERT_TRUE(video);
    EXPECT_EQ(video->FrameCount(), 150);
    const engine::AudioSource& sound = *video->m_audioSource;
    EXPECT_TRUE(sound.IsPlaying() && !sound.m_output);
    // Asks for a sample louder than 0.1, since a silent track would also count as playing.
    EXPECT_GT(std::ranges::max(sound.m_clip->MakeSamples()), 0.1f);

    // Copies the pixels, because the bitmap is drawn over as the clip plays and a reference would
    // compare the picture with itself.
    const auto before = OnCanvas<CrossPromotion>()->m_image->m_bitmap->m_pixels;
    m_game->Wait(2.2);
    // Compared inside EXPECT_TRUE, so that a failure does not print whole pictures.
    EXPECT_TRUE(OnCanvas<CrossPromotion>()->m_image->m_bitmap->m_pixels != before);
    EXPECT_THAT(drive::VisibleTexts(), Contains("1"));
    // About 2.7 seconds in, the countdown still reads 1 and the close button is locked. Three
    // seconds later it can be pressed.
    EXPECT_FALSE(drive::CanPress("CloseButton"));
    m_game->Wait(3);
    EXPECT_TRUE(drive::CanPress("CloseButton"));
    Tap("PromoButton");
    m_game->Wait(1);
    EXPECT_THAT(TakeCalls("url").at(0).m_args, ElementsAre("https://example.com/games/plufo_hop"));
    EXPECT_EQ(m_finished, 1);
    // A finished showing moves the location on to its next ad.
    EXPECT_EQ(Location("Interstitial")->Index(), 1);
}

TEST_F(Promotion, ACorruptClipFallsBackToTheImage) {
    // The status and the content type are those of a good clip, but the body is a text playlist,
    // so the fault shows only when the bytes are opened as video.
    m_backend.Force(CLIP, {200, "#EXTM3U\n#EXTINF:5,\nfile:///etc/passwd\n", "video/mp4"});
    Boot();
    ShowInterstitial();
    m_game->Until("PromoButton");
    // No player is left on the canvas, and the width below is that of the still picture drawn
    // instead.
    EXPECT_FALSE(OnCanvas<engine::VideoPlayer>());
    EXPECT_EQ(OnCanvas<CrossPromotion>()->m_image->m_bitmap->m_width, 384);
    Tap("CloseButton");
    m_game->Wait(1);
    EXPECT_EQ(m_finished, 1);
}

TEST_F(Promotion, AKeptClipThatDoesNotPlayIsDroppedAndDownloadedAgainOnce) {
    const std::string clip = Served("plufo_hop.mp4");
    Boot();
    // Worked out once, as the name depends on the address and stays the same through all the rows.
    const platform::Path kept = KeptClip();
    ASSERT_TRUE(platform::ReadFile(kept) == clip);
    const struct {
        const char* m_name;
        /// Nothing for a directory in the file's place.
        std::optional<std::string> m_bytes;
    } rows[] = {{"cut to 0 bytes", ""},
                {"cut to 1 byte", clip.substr(0, 1)},
                {"cut to 10 bytes", clip.substr(0, 10)},
                {"cut in half", clip.substr(0, clip.size() / 2)},
                {"overwritten with other bytes", std::string(clip.size(), '\x5a')},
                {"replaced by a picture", Served("plufo_hop.png")},
                {"replaced by a directory", std::nullopt}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.m_name);
        // Ends the game before its file is changed, so that the next run is the one to find the
        // damage.
        Quit();
        if (row.m_bytes) {
            std::ofstream(kept, std::ios::binary | std::ios::trunc) << *row.m_bytes;
        } else {
            std::filesystem::remove(kept);
            // A directory with something in it cannot be deleted by a plain remove, which makes
            // this row harder than an empty one.
            std::filesystem::create_directories(kept / "inside");
        }
        // Both counts are taken after the damage and before the boots, which keeps the rows
        // independent of each other.
        const int downloads = m_backend.Count(CLIP);
        const size_t logged = Logged("does not play");
        Boot();
        // The first boot finds the damage and downloads the clip. This one must find it whole, or
        // the count would rise by two.
        Boot();
        EXPECT_TRUE(platform::ReadFile(kept) == clip) << "the kept clip is the served one";
        EXPECT_EQ(m_backend.Count(CLIP), downloads + 1) << "one download heals it, and only one";
        EXPECT_EQ(Logged("does not play"), logged + 1);
    }
}

TEST_F(Promotion, AKeptClipThatStopsShortIsDroppedAndDownloadedAgainWhereAWholeOneIsKept) {
    constexpr int SIDE = 64;
    const platform::VideoSource source{
        .m_width = SIDE,
        .m_height = SIDE,
        .m_seconds = 4,
        // Noise, so that a WebM's blocks of each second fill a cluster of their own.
        .m_picture =
            [](float at) {
                std::vector<uint8_t> pixels(4 * SIDE * SIDE);
                // Seeds the noise with the time in milliseconds plus one, for example 501 at half
                // a second. The same moment gives the same picture, and other moments give
                // different ones.
                std::minstd_rand noise(static_cast<unsigned>(at * 1000) + 1);
                std::ranges::generate(pixels, [&] { return static_cast<uint8_t>(noise()); });
                return pixels;
            },
        .m_sound = [](float at) { return std::sin(at * 3000) / 4; },
    };
    // Changes a copy, so that the layouts do not pass their settings on to one another.
    const auto with = [&](const std::function<void(platform::VideoSource&)>& change) {
        platform::VideoSource changed = source;
        change(changed);
        return changed;
    };
    const struct {
        const char* m_name;
        platform::VideoSource m_source;
    } layouts[] = {{"an MP4 with its index first", with([](auto& mp4) { mp4.m_indexFirst = true; })},
                   {"a WebM", with([](auto& webm) { webm.m_container = "webm"; })},
                   // Its blocks end 3 s before the length that it declares, since Matroska keeps none for the last.
                   {"a WebM with no sound whose last picture is held", with([](auto& held) {
                        held.m_container = "webm";
                        held.m_heldSeconds = 3;
                        held.m_sound = nullptr;
                    })}};
    // Damaged in these ways, their first pictures still open, and the player shows part of each.
    const auto zeroed = [](double from, double to) {
        return [=](const std::string& clip) {
            std::string damaged = clip;
            // Turns a part of the clip into an offset. For a clip of 1000 bytes, zeroed(0.5, 1)
            // clears bytes 500 to 999, and the part 1 is the end itself.
            const auto at = [&](double part) { return static_cast<size_t>(part * static_cast<double>(clip.size())); };
            std::fill(damaged.begin() + at(from), damaged.begin() + at(to), '\0');
            return damaged;
        };
    };
    const struct {
        const char* m_name;
        // The "whole" row is the control: an undamaged clip must cause neither a log line nor a
        // download.
        std::function<std::string(const std::string&)> m_damage;
    } damages[] = {{"whole", [](const std::string& clip) { return clip; }},
                   {"cut in half", [](const std::string& clip) { return clip.substr(0, clip.size() / 2); }},
                   {"with its second half zeroed", zeroed(0.5, 1)},
                   // As a damaged disk leaves it: the demuxer finds the next cluster of a WebM after it.
                   {"with a stretch zeroed", zeroed(0.35, 0.4)}};
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.m_name);
        const std::string clip = platform::EncodeVideo(layout.m_source);
        if (m_game) Quit();
        // Every layout is served under the same address and so kept under the same name. Without
        // this the clip of the previous layout would still be there and the new one would not be
        // downloaded.
        std::filesystem::remove_all(m_directory.Path() / "data");
        // Drops what is left of the previous layout's hundred forced replies before the new ones
        // are set.
        m_backend.Unforce();
        m_backend.Force(CLIP, {200, clip, "video/mp4"}, 100);
        Boot();
        const platform::Path kept = KeptClip();
        ASSERT_TRUE(platform::ReadFile(kept) == clip);
        for (const auto& damage : damages) {
            SCOPED_TRACE(damage.m_name);
            Quit();
            ASSERT_TRUE(platform::ReplaceFile(kept, damage.m_damage(clip)));
            const int downloads = m_backend.Count(CLIP);
            const size_t logged = Logged("does not play");
            // Decided by the bytes and not by the row's name, so the expected counts follow from
            // what the damage did.
            const bool whole = damage.m_damage(clip) == clip;
            // The first start has to notice the damage and replace the clip, and the second has to
            // leave the new one alone. Both show the interstitial, so playing the clip is covered
            // as well as checking it.
            for (int start = 0; start < 2; ++start) {
                Boot();
                ShowInterstitial();
                m_game->Wait(6);
            }
            EXPECT_TRUE(platform::ReadFile(kept) == clip) << "the kept clip is the served one";
            EXPECT_EQ(m_backend.Count(CLIP), downloads + (whole ? 0 : 1));
            EXPECT_EQ(Logged("does not play"), logged + (whole ? 0 : 1));
        }
    }
}

TEST_F(Promotion, AKeptClipIsTriedAfterTheFrameThatLooksItUpAndDroppedOnceItFails) {
    Boot();
    const std::string url = Location("Interstitial")->GetAd().videoUrl;
    const platform::Path kept = KeptClip();
    const std::string clip = Served("plufo_hop.mp4");
    // Half a clip still opens and shows its first pictures, so the damage is not plain from
    // opening it.
    ASSERT_TRUE(platform::ReplaceFile(kept, clip.substr(0, clip.size() / 2)));
    // As in a later run, which finds the clip from this one.
    CrossPromotionCache cache;
    cache.Init();
    // Trying it takes nothing from this frame, and the player would end cleanly where the clip does.
    EXPECT_EQ(cache.GetCachedVideo(url), kept);
    // The lookup has just returned the damaged clip and nothing is logged yet, so the check has
    // not run within this frame.
    EXPECT_EQ(Logged("does not play"), 0U);
    // Lets the background work finish: the check that drops the clip, and the download that
    // replaces it.
    ASSERT_TRUE(m_game->RunUntil([] { return !platform::Get().IsBusy(); }));
    EXPECT_EQ(Logged("does not play"), 1U);
    EXPECT_TRUE(platform::ReadFile(kept) == clip);
    EXPECT_EQ(cache.GetCachedVideo(url), kept);
    // One download came from the boot and one from the replacement. The path is the same as
    // before, since it depends on the address alone.
    EXPECT_EQ(m_backend.Count(CLIP), 2);
}

TEST_F(Promotion, ABadClipAnswerCostsOneDownloadAStartUntilTheServerServesTheClip) {
    const std::string clip = Served("plufo_hop.mp4");
    const struct {
        const char* m_name;
        devserver::Reply m_reply;
        // Whether a file is there after the first start. The HTML page is stored like a clip and
        // found out later, while the empty and the oversized answers leave no file.
        bool m_kept;
    } rows[] = {{"an empty body", {200, "", "video/mp4"}, false},
                {"a page of HTML", {200, "<html><body>Try again later</body></html>", "text/html"}, true},
                {"70 MB, more than the client takes", {200, std::string(size_t{70} << 20, 'x'), "video/mp4"}, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.m_name);
        if (m_game) Quit();
        std::filesystem::remove_all(m_directory.Path() / "data");
        // Only the first two answers are bad, and from the third on the back end serves the real
        // clip.
        m_backend.Force(CLIP, row.m_reply, 2);
        const int before = m_backend.Count(CLIP);
        std::vector<int> downloads;
        for (int start = 0; start < 4; ++start) {
            Boot();
            // As every later answer of the promotions does.
            for (int asked = 0; asked < 3; ++asked) {
                // Setting the location up again would be a chance to retry, but a clip that failed
                // must wait for the next start.
                Location("Interstitial")->Init();
                ASSERT_TRUE(m_game->RunUntil([] { return !platform::Get().IsBusy(); }, 5));
            }
            downloads.push_back(m_backend.Count(CLIP) - before);
            if (start == 0) {
                EXPECT_EQ(std::filesystem::exists(KeptClip()), row.m_kept);
            }
        }
        // The counts add up over the starts: two bad answers, then the good one as the third, and
        // none in the fourth start because the clip is kept.
        EXPECT_THAT(downloads, ElementsAre(1, 2, 3, 3));
        EXPECT_TRUE(platform::ReadFile(KeptClip()) == clip) << "the kept clip is the served one";
    }
}

TEST_F(Promotion, TheBootPromotionDoesNotHoldTheStartWhileItsClipOpens) {
    // With 0 boots to wait for, the promotion is due at the first boot that has ads.
    m_backend.Change("promo_boot", R"({"custom_settings": {"bootsBeforeFirst": 0}})");
    // A new install has no ads at its first boot, so the second one shows the boot promotion with the kept clip.
    Boot();
    Quit();
    DecoderWatch watch;
    // Holds the decoder back before the game starts, so the clip is certain to be still opening
    // when the screens are checked.
    watch.Hold();
    Start();
    // Both the start screen and the pop-up must appear while the decoder is held, which shows that
    // neither waits for the clip.
    ASSERT_TRUE(m_game->RunUntil([] { return drive::IsShowing("StartScreen") && drive::IsShowing(POP_UP); }, 10));
    const auto* video = OnCanvas<engine::VideoPlayer>();
    ASSERT_TRUE(video);
    EXPECT_FALSE(video->IsPrepared()) << "the clip is still opening";
    watch.LetGo();
    EXPECT_TRUE(m_game->RunUntil([&] { return video->IsPlaying(); }, 5));
    EXPECT_FALSE(watch.DecodedOnTheMainThread());
    // The watch is destroyed at the end of this body, before the fixture's own members, so the
    // game has to end while it still exists.
    Quit();
}

TEST_F(Promotion, ADamagedClipEndsCleanlyWhereverTheDamageIs) {
    Boot();
    const std::string clip = platform::ReadFile(Location("Interstitial")->GetVideoPath().value()).value();
    const platform::Path file = m_directory.Path() / "damaged.mp4";
    // Each step covers half of what is left plus one, so the positions crowd towards the end. For
    // 1000 bytes they are 0, 501, 751, 876 and so on, and the added one makes sure that the loop
    // ends.
    for (size_t at = 0; at < clip.size(); at += 1 + (clip.size() - at) / 2) {
        // Overwrites 40 bytes and keeps the rest in place. The min stops substr from throwing near
        // the end, where the file grows a little instead. The stream is closed at the end of the
        // statement, so the decoder reads the finished file.
        std::ofstream(file) << clip.substr(0, at) << std::string(40, '\xff')
                            << clip.substr(std::min(at + 40, clip.size()));
        const auto decoder = platform::VideoDecoder::Open(file);
        // A clip that does not open is an acceptable result. The checks below are for those that
        // open and fail further on.
        if (!decoder) continue;
        std::vector<uint8_t> pixels(size_t{4} * decoder->Width() * decoder->Height());
        while (decoder->NextPicture()) continue;
        // Copying must still work after the last picture, into a buffer of four bytes per pixel.
        decoder->CopyPicture(pixels);
        // The sound has the length asked for, however little of it could be read.
        EXPECT_EQ(platform::VideoDecoder::ReadSound(file, 8000, 100).size(), 100U);
    }
}

TEST_F(Promotion, WithNeitherClipNorImageTheGameGoesOn) {
    // The clip's path begins with "images" too, so this one rule takes away both the clip and its
    // fallback picture.
    m_backend.Force("images", {404, ""}, 100);
    Boot();
    ShowInterstitial();
    EXPECT_TRUE(m_game->RunUntil([] { return !drive::IsShowing(POP_UP); }, 5));
    // Whoever asked for the interstitial still gets the callback, as the game would otherwise wait
    // for it, but no showing is reported.
    EXPECT_EQ(m_finished, 1);
    EXPECT_THAT(Events(DISPLAYED), ElementsAre());

    int failed = 0;
    // The first callback means that the banner finished and must not come. The second one reports
    // the failure, and it must come once.
    Display().ShowCrossPromotionBanner([] { ADD_FAILURE(); }, [&] { ++failed; });
    m_game->Wait(2);
    EXPECT_EQ(failed, 1);
}

TEST_F(Promotion, AnInterstitialThatShowsNothingFailsYetSpendsItsStampAndCount) {
    using Keys = VXCore::BucketCrossPromotion;
    m_backend.Change("promo_interstitial", R"({"custom_settings": {"adsBeforeFirst": 1}})");
    m_backend.Change("promo_boot", R"({"custom_settings": {"bootsBeforeFirst": 0}})");
    const struct {
        const char* m_name;
        bool m_shows;
        bool m_atBoot;
    } rows[] = {{"an ad that shows", true, false},
                {"one that shows nothing", false, false},
                {"one at boot that shows nothing", false, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.m_name);
        if (m_game) Quit();
        std::filesystem::remove_all(m_directory.Path() / "data");
        // The forced replies are not lifted again, so the row that shows an ad has to come first.
        if (!row.m_shows) m_backend.Force("images", {404, ""}, 100);
        int shown = 0;
        int failed = 0;
        const auto listenShown = VXAds::AdEvents::CrossPromotionAdShown.Listen([&](const std::string&) { ++shown; });
        const auto listenFailed = VXAds::AdEvents::AdFailedShow.Listen([&] { ++failed; });
        // A new install has no ads at its first boot, so only a second one tries the boot interstitial.
        Boot();
        // The second boot is the one that tries the promotion, so the failure counted below
        // happens during it.
        if (row.m_atBoot) Boot();
        auto& ads = *VXGameSettings::GameSettingsExtensions::GetAdSettings(Settings());
        // Takes away the delay after the start, which could otherwise hold the interstitial back.
        ads.interstitialStartDelay = ads.firstTimeInterstitialStartDelay = 0;

        int finished = 0;
        if (!row.m_atBoot) {
            // Counts one other ad, which meets the adsBeforeFirst of 1 set above and makes the
            // promotion due.
            Display().OtherInsterstitialShown();
            Vexlin::ShowInterstitialAd("before_results", [&] { ++finished; });
            // The pop-up opens even when it will have nothing to show. It then closes by itself,
            // so only the ad that shows is closed by a tap.
            ASSERT_TRUE(drive::IsShowing(POP_UP));
            if (row.m_shows) Tap("CloseButton");
        }
        ASSERT_TRUE(m_game->RunUntil([] { return !drive::IsShowing(POP_UP); }, 5));
        m_game->Wait(0.5);
        // At boot no caller waits for an end, so the test's callback is never passed on and its
        // count stays 0.
        EXPECT_EQ(finished, row.m_atBoot ? 0 : 1);
        EXPECT_EQ(shown, row.m_shows ? 1 : 0);
        EXPECT_EQ(failed, row.m_shows ? 0 : 1);
        // Checks that the sound is back on, after a failed ad as well as after a shown one.
        EXPECT_FALSE(IsMuted());

        // Only an ad that showed holds back the others; the promotion's own stamp and count are spent either way,
        // so that a location whose pictures never load cannot take every moment.
        EXPECT_EQ(VXAds::AdsCheckCanShow().CanShowInterstitialAtLocation("before_results"), !row.m_shows)
            << "the global cooldown";
        EXPECT_GT(Vexlin::GetLong(Keys::INTERSTITITAL_SHOWN_TIMESTAMP, 0), 0);
        // The boot and the ordinary interstitial keep separate flags and counters, stored per
        // location, so the row decides which pair is read.
        const auto [location, firstKey, counterKey] =
            row.m_atBoot ? std::tuple("Boot", Keys::CROSSPROMO_BOOT_FIRST, Keys::CROSSPROMO_BOOT_COUNTER)
                         : std::tuple("Interstitial", Keys::CROSSPROMO_ADD_FIRST, Keys::CROSSPROMO_ADD_COUNTER);
        EXPECT_TRUE(Vexlin::GetBool(firstKey, false, location));
        // The counter is back at 0, so the wait for the next promotion starts over even if this
        // one showed nothing.
        EXPECT_EQ(Vexlin::GetInt(counterKey, 0, location), 0);
    }
}

TEST_F(Promotion, OtherAdsAndBootsAreCountedBetweenShowingsWhetherOrNotTheyShow) {
    m_backend.Change("promo_boot", R"({"custom_settings": {"bootsBeforeFirst": 1, "bootsBetween": 2}})");
    int failed = 0;
    // A promotion whose pictures do not load is seen through this event, as its pop-up is gone by
    // the time the test looks.
    const auto listenFailed = VXAds::AdEvents::AdFailedShow.Listen([&] { ++failed; });
    for (const bool loads : {true, false}) {
        SCOPED_TRACE(loads ? "pictures that load" : "pictures that never load");
        if (m_game) Quit();
        std::filesystem::remove_all(m_directory.Path() / "data");
        if (!loads) m_backend.Force("images", {404, ""}, 1000);
        std::string boots;
        for (int i = 0; i < 6; ++i) {
            const int failedBefore = failed;
            Boot();
            if (!loads) {
                // Waits for the empty pop-up to close, so that its failure is counted within the
                // boot that caused it.
                ASSERT_TRUE(m_game->RunUntil([] { return !drive::IsShowing(POP_UP); }, 15));
            }
            // An X is a boot that tried the promotion, whether it is on screen or has failed.
            // After the uncounted first boot, the second is the one before the first showing, the
            // third shows, the fourth and fifth are the two between, and the sixth shows again.
            boots += drive::IsShowing(POP_UP) || failed > failedBefore ? 'X' : '-';
        }
        // The first boot has no ads yet, and is not counted.
        EXPECT_EQ(boots, "--X--X");
        EXPECT_TRUE(Display().IsCrossPromotionCoolingDown());

        std::string ads;
        for (int i = 0; i < 7; ++i) {
            // A yes restarts the count by itself: no ad is shown here, yet the next question is
            // answered with no. The result is two other ads before the first yes and three before
            // the second.
            ads += Display().CanShowCrossPromotionInterstitial() ? 'X' : '-';
            if (ads.back() == '-') Display().OtherInsterstitialShown();
        }
        EXPECT_EQ(ads, "--X---X");
    }
}

TEST_F(Promotion, ADisplayWithNoHookIsNeverChosen) {
    // With this value the game's own display is ready at once, as the last check shows, so the
    // refusal of the bare one comes from its missing hook.
    m_backend.Change("promo_interstitial", R"({"custom_settings": {"adsBeforeFirst": "none"}})");
    Boot();
    CrossPromotionDisplay bare;
    // Shares the running game's manager and thus its ads, and differs in having null for the hook.
    bare.Initialise(nullptr, *Access().m_crossPromotionManager);
    EXPECT_FALSE(bare.CanShowCrossPromotionInterstitial());
    EXPECT_TRUE(Display().CanShowCrossPromotionInterstitial());
}

TEST_F(Promotion, TheAmbientViewPlaysOnAndTheBannerPlaysOnce) {
    m_backend.Change("promo_ambient", R"({"custom_settings": {"bootsBeforeFirst": 0}})");
    Boot();
    Boot();
    Tap("PromoAmbient");
    // After six seconds the view has gone on to another ad, so the two taps report two different
    // names.
    m_game->Wait(6);
    Tap("PromoAmbient");
    EXPECT_THAT(Events("ambient_video_clicked"),
                testing::UnorderedElementsAre("name=plufo_hop location=demo_loc", "name=tuffo_loop location=demo_loc"));

    Display().ShowCrossPromotionBanner([this] { ++m_finished; }, [] { ADD_FAILURE(); });
    Tap("PromoBanner");
    // Long enough for the banner to play through. It must then finish once and go away, where the
    // ambient view would start on the next ad.
    m_game->Wait(16);
    EXPECT_EQ(m_finished, 1);
    EXPECT_FALSE(drive::CanPress("PromoBanner"));
}

TEST_F(Promotion, ServerTextCannotSteerACachedVideosPath) {
    Boot();
    const platform::Path files = platform::Get().m_directory.Files();
    const std::string base = platform::Get().m_config.m_imageBaseUrl;
    CrossPromotionCache cache;
    // The extension is taken from the address when it is short and plain: the query after ".webm"
    // is cut off. One that holds a slash, or is nine characters long, is replaced by ".video".
    for (const auto& [name, extension] :
         {std::pair("a.webm?x=./y", ".webm"), {"a.b/c", ".video"}, {"a.ninechars", ".video"}}) {
        m_backend.Force("images", {200, "bytes"});
        cache.CacheVideo(base + name);
        ASSERT_TRUE(m_game->RunUntil([&] { return cache.GetCachedVideo(base + name).has_value(); }, 5));
        // The file must lie directly in the files directory, whatever the address contains.
        EXPECT_EQ(cache.GetCachedVideo(base + name)->parent_path(), files);
        EXPECT_EQ(cache.GetCachedVideo(base + name)->extension(), extension);
    }

    const std::string stem = CrossPromotionCache::VIDEO_PATH + VXCore::Encryption::CalculateMD5Hash("u");
    // This directory makes the first list's path a real one: the stem, a dot and the format lead
    // into it and back up to a file beside it. Without it the lookup could fail merely because the
    // path does not exist.
    std::filesystem::create_directory(files / (stem + ".d"));
    for (const char* list : {R"({"videos": [{"url": "u", "format": "d/../crossPromoCachedList"}]})", "{damaged"}) {
        platform::ReplaceFile(files / CrossPromotionCache::LIST_PATH, list);
        // Reads the list again from disk. An entry with such a format gives no video, and a list
        // that is not JSON leaves the cache usable and without that clip.
        cache.Init();
        EXPECT_FALSE(cache.GetCachedVideo("u"));
    }
}

} // namespace
