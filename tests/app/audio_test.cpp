/*
 * Plays sounds through the running game, renders them to memory and judges the result mainly by
 * its loudest sample. Peak is the clock of these tests: it steps the game by a frame, renders the
 * same length of sound and keeps the highest absolute value. Tests therefore first let older sound
 * fade with one Peak, then play something and measure with another. The switches, pauses and
 * callbacks are checked through the audio manager and its music source instead.
 */
#include "content/sounds/impact_sounds.h"
#include "core/audio/audio_manager.h"
#include "core/events/ad_events.h"
#include "core/facade/vexlin.h"
#include "core/ui/non_drawing_graphic.h"
#include "engine/audio/audio_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "support/game_test.h"

namespace {

using VXAudio::CHANNEL_MUSIC;

class Audio : public GameTest {
protected:
    // The game is already running when a test body begins, so StartHeard is called again only
    // after Quit, to see what survives a restart.
    Audio() { StartHeard(); }

    void StartHeard() {
        Start([] { System().OpenMemory(); });
    }
    static engine::AudioSystem& System() { return engine::World::Get().Use<engine::AudioSystem>(); }
    static VXAudio::AudioManager& Manager() { return *VXCore::Keystone::Instance().Audio().m_audioManager; }

    /// The loudest sample of the next `seconds`.
    float Peak(double seconds) {
        // Absolute values are compared, so a negative swing counts like a positive one, and
        // silence gives 0.
        float peak = 0;
        // Time runs in whole frames: a length that ends inside a frame is rounded up, and zero or
        // less renders nothing.
        for (; seconds > 0; seconds -= drive::Driver::FRAME_SECONDS) {
            // The game steps first, so that whatever it starts or changes in this frame is in the
            // samples rendered next.
            m_game->Step();
            for (const float sample : System().Render(drive::Driver::FRAME_SECONDS))
                peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

    // Measures the whole mix, so any other sound above 0.01 would count as the jingle too.
    bool JingleIsHeard() {
        // A change of volume is ramped, so let it settle.
        Peak(0.1);
        Vexlin::PlaySFX(Vexlin::Sounds().LevelWin);
        return Peak(0.3) > 0.01f;
    }
};

TEST_F(Audio, ASoundIsHeardUnlessSwitchedOffOrDuringAnAd) {
    EXPECT_TRUE(JingleIsHeard());
    VXAds::AdEvents::SendAdStartedShowEvent();
    EXPECT_FALSE(JingleIsHeard());
    // An ad that failed to show has to end the silence just as a finished one does, or the game
    // would stay mute.
    VXAds::AdEvents::SendAdFailedShowEvent();
    EXPECT_TRUE(JingleIsHeard());

    Manager().SetSFXEnabled(false);
    // The end of an ad must not override the switch: sound effects that were turned off stay off.
    VXAds::AdEvents::SendAdShownEvent("anywhere");
    EXPECT_FALSE(JingleIsHeard());
    // The switch for effects outlives a restart, and it leaves the one for music alone.
    Quit();
    StartHeard();
    EXPECT_FALSE(JingleIsHeard());
    EXPECT_TRUE(Manager().MusicEnabled());
}

TEST_F(Audio, AVolleyLoosedOnOneFrameIsNoLouderThanOneArrow) {
    const auto loose = Vexlin::Sounds().ArrowLetLoose[0];
    const auto peakOf = [&](int arrows) {
        // Lets the previous volley die away, so that it can't add to this one.
        Peak(0.5);
        for (int i = 0; i < arrows; ++i) Vexlin::PlayOneShotSFX(loose);
        return Peak(0.4);
    };
    const float one = peakOf(1);
    // Without this lower bound two silent volleys would also count as equal.
    EXPECT_GT(one, 0.05f);
    EXPECT_NEAR(peakOf(10), one, 0.01f);
}

// Loops that run in step add up sample by sample: six horses with a peak of 0.1 each would reach
// about 0.6, while the limit here is 0.2.
TEST_F(Audio, HorsesThatSetOffTogetherDoNotGallopInStep) {
    const auto gallop = Vexlin::Sounds().CavalryGallopGrass[0].audioClip;
    const auto peakOf = [&](int horses) {
        std::vector<engine::Object*> herd;
        for (int i = 0; i < horses; ++i) {
            auto& hoofbeats = engine::CreateObject("Horse").Add<engine::AudioSource>();
            hoofbeats.m_clip = gallop;
            hoofbeats.m_loop = true;
            hoofbeats.Play();
            herd.push_back(&hoofbeats.Owner());
        }
        const float peak = Peak(2);
        // The loops would go on for ever, so the herd is removed and its remaining sound rendered
        // away before the next herd is measured.
        for (engine::Object* horse : herd) horse->Destroy();
        Peak(0.5);
        return peak;
    };
    const float one = peakOf(1);
    EXPECT_GT(one, 0.05f);
    EXPECT_LT(peakOf(6), 2 * one);
}

TEST_F(Audio, ACrowdSoundsLouderTheLargerTheArmy) {
    // Gives the root mean square of the loudest tenth of a clip, times the volume it is played at.
    // A short burst is thus not averaged away by a long quiet tail.
    const auto loudness = [](const VXAudio::AudioClipReference& clip) {
        const auto samples = clip.audioClip->MakeSamples();
        const size_t window = samples.size() / 10;
        double sum = 0, loudest = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            // Keeps a running sum of squares: the newest sample enters and the one that has left
            // the window is taken off. With 1000 samples the window is 100, so at index 100 sample
            // 0 drops out.
            sum += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
            loudest = std::max(loudest, sum);
        }
        return clip.volume * std::sqrt(loudest / window);
    };
    const auto& sounds = Vexlin::Sounds();
    for (const auto& sizes : {std::vector{&sounds.SoldiersChargeSmall, &sounds.SoldiersChargeMedium,
                                          &sounds.SoldiersChargeLarge, &sounds.SoldiersChargeXLarge},
                              std::vector{&sounds.SoldiersCelebrateIndividual, &sounds.SoldiersCelebrateSmall,
                                          &sounds.SoldiersCelebrateMedium, &sounds.SoldiersCelebrateLarge,
                                          &sounds.SoldiersCelebrateXLarge}}) {
        // Every variant of a size is clearly louder than every variant of the size below it.
        double loudestBelow = 0;
        for (size_t size = 0; size < sizes.size(); ++size) {
            std::vector<double> levels;
            for (const auto& clip : *sizes[size]) levels.push_back(loudness(clip));
            // The quietest variant must beat the loudest of the size below by a tenth: after a
            // level of 0.20 it needs more than 0.22. The smallest size is compared with 0, so it
            // only has to be audible.
            EXPECT_GT(std::ranges::min(levels), loudestBelow * 1.1) << "size " << size;
            loudestBelow = std::ranges::max(levels);
        }
    }
}

TEST_F(Audio, AClashOfAHundredSoldiersDoesNotClip) {
    for (int i = 0; i < 100; ++i) {
        // The remainders cycle through three kinds of impact and through each kind's clips, so the
        // crowd is a mixture and no index runs past the end.
        const auto& clips = content::ImpactSounds(static_cast<content::Impact>(i % 3));
        Vexlin::PlayOneShotSFX({clips[i % clips.size()]});
        Vexlin::PlayOneShotSFX(VXAudio::RandomClip(Vexlin::Sounds().SoldierDeaths));
    }
    Vexlin::PlaySFX(Vexlin::Sounds().SoldiersChargeXLarge[0]);
    // The lower bound shows that the mix is not simply silenced; 1.0 is full scale for
    // floating-point samples.
    EXPECT_THAT(Peak(1), testing::AllOf(testing::Gt(0.3f), testing::Le(1.0f)));
}

TEST_F(Audio, OnlyTheLatestPlayCallsBackAndAtItsOwnEnd) {
    const auto& sounds = Vexlin::Sounds();
    std::string heard;
    Vexlin::PlayMusic(sounds.ButtonPositive, 0, true, false, [&] { heard += "click "; });
    Vexlin::PlayMusic(sounds.LevelWin, 0, true, false, [&] { heard += "jingle "; });
    // This play is not forced while the jingle holds the channel, so it is turned away and its
    // callback must not come later either.
    Vexlin::PlayMusic(sounds.ButtonNegative, 0, false, false, [&] { heard += "unforced "; });
    m_game->Wait(1);
    EXPECT_EQ(heard, "");
    // Stopping the channel does not lose the callback of the latest play: it is still heard within
    // the next second.
    Manager().Stop(CHANNEL_MUSIC);
    m_game->Wait(1);
    EXPECT_EQ(heard, "jingle ");
}

TEST_F(Audio, UnpausingAlwaysRestoresTheChannel) {
    const engine::AudioSource& source = *Manager().GetAudioSourceForChannel(CHANNEL_MUSIC);
    Vexlin::PlayMusic(Vexlin::Sounds().LevelWin, 0, true, true);
    // Each pair holds the fade times of a pause and an unpause. The wait of 0.6 seconds outlasts a
    // fade of 0.5, but the pause of 5 seconds is still fading, so there the unpause interrupts it.
    for (const auto& [pause, unpause] : {std::pair{0.0f, 0.5f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {5.0f, 0.0f}}) {
        Manager().PauseChannel(CHANNEL_MUSIC, pause);
        m_game->Wait(0.6);
        EXPECT_EQ(source.IsPlaying(), pause > 0.6f);
        Manager().UnpauseChannel(CHANNEL_MUSIC, unpause);
        m_game->Wait(0.6);
        EXPECT_TRUE(source.IsPlaying());
        // The volume has to come back to exactly 1, even from a fade that was cut off half way.
        EXPECT_EQ(source.m_volume, 1);
    }
}

TEST_F(Audio, APressClicksOnlyOnAControlThatIsNotExempt) {
    // With music off, what Peak hears after a tap is the click.
    Manager().SetMusicEnabled(false);
    auto& canvas = engine::CreateObject("TopCanvas").Add<engine::ui::Canvas>();
    canvas.m_sortOrder = 100;
    engine::Object& blocker = canvas.Owner().AddChild("Blocker");
    // The stretched blocker lies behind the control and catches presses that miss it, so no button
    // of the game's own screens can click instead.
    blocker.Add<VXCore::NonDrawingGraphic>();
    engine::ui::RectOf(blocker).Stretch();
    engine::Object& control = canvas.Owner().AddChild("Control");
    control.Add<engine::ui::Button>();
    engine::ui::RectOf(control).Place(engine::ui::anchor::CENTRE, {0, 0}, {200, 200});
    const auto clicks = [&](const std::string& tag) {
        control.m_tag = tag;
        Peak(0.5);
        Tap("Control");
        return Peak(0.3) > 0.01f;
    };

    EXPECT_TRUE(clicks(""));
    EXPECT_FALSE(clicks("DontTriggerAutoButtonSound"));
    // With the control inactive the press lands on the blocker, which is no button and so must
    // stay silent.
    control.SetActive(false);
    Peak(0.5);
    m_game->Press({100, 100});
    EXPECT_FALSE(Peak(0.3) > 0.01f);
}

} // namespace
