/*
 * Encodes short clips in which each picture is one flat grey that tells its frame number, and
 * plays them through a VideoPlayer on an engine object. A DecoderWatch shared by the whole fixture
 * holds decodes back, lets them go and counts them, so a test can place the frames, the clip's
 * clock and the decoding threads in a chosen order. The usual path is to write the clip to a file,
 * prepare it, run frames until it is prepared, then play it to its end. The tests compare the
 * clock, the picture shown, the sound and the watch's record, including that no decode ran on the
 * main thread.
 */
#include "engine/video/video_player.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_system.h"
#include "platform/video/video_encoder.h"
#include "support/decoder_watch.h"
#include "support/engine_test.h"

namespace {

using engine::VideoPlayer;

constexpr int SIDE = 64;
constexpr int FRAME_RATE = 30;
/// The grey of each picture rises by this much a frame, so that a picture tells which it is.
constexpr int GREY_STEP = 8;

/// A clip of `seconds` whose sound is silent before `loudFrom` seconds.
std::string Clip(int seconds, const char* container = "mp4", float loudFrom = 0) {
    return platform::EncodeVideo(
        {.m_width = SIDE,
         .m_height = SIDE,
         .m_frameRate = FRAME_RATE,
         .m_seconds = seconds,
         .m_picture =
             [](float at) {
                 // All four bytes of each pixel get the same value: the picture at 0.1 s is frame
                 // 3 and is filled with 24. The value is a byte, so frames 0 to 31 are distinct
                 // and frame 32 would wrap to 0 again. A test that reads pictures must therefore
                 // use a clip of one second.
                 return std::vector<uint8_t>(4 * SIDE * SIDE,
                                             static_cast<uint8_t>(std::lround(at * FRAME_RATE) * GREY_STEP));
             },
         .m_sound = [loudFrom](float at) { return at < loudFrom ? 0 : std::sin(at * 3000) / 4; },
         .m_container = container,
         .m_indexFirst = true});
}

/// The frame whose picture the bitmap holds.
int ShownFrame(const engine::Bitmap& bitmap) {
    // Rounding absorbs the small errors of lossy coding: a byte of 83 gives 10.375 and so frame
    // 10. An error of 4 or more would name a neighbouring frame.
    return static_cast<int>(std::lround(bitmap.m_pixels.at(bitmap.m_pixels.size() / 2) / double{GREY_STEP}));
}

// The watch is a member of this class while the world is inherited, so by the language's order the
// watch would be destroyed first. Resetting the world in the destructor's body turns that round.
class VideoPlayerTest : public EngineTest {
protected:
    // The players and their threads go before the watch that they call.
    ~VideoPlayerTest() override { m_world.reset(); }

    // Returns as soon as Prepare has been called, without running a frame, so the caller has to
    // run frames until IsPrepared. Each call takes a new file name, which lets one test open
    // several clips. The name ends in mp4 even when the bytes are WebM.
    VideoPlayer& Player(const std::string& clip, bool withSound = false) {
        const platform::Path file = m_directory.Path() / fmt::format("clip{}.mp4", m_clips++);
        EXPECT_TRUE(platform::ReplaceFile(file, clip));
        engine::Object& object = engine::CreateObject("Clip");
        auto& player = object.Add<VideoPlayer>();
        if (withSound) player.m_audioSource = object.Add<engine::AudioSource>();
        player.Prepare(file);
        return player;
    }
    /// Runs frames until the clip has ended, each taking its time as the game's do, so that the decoding keeps up as it
    /// does in the game. Gives how many it took.
    int PlayToTheEnd(VideoPlayer& player, const std::function<void()>& eachFrame = {}) {
        // Ten seconds of frames, well past the longest clip of three, so a player that never stops
        // fails the check after the loop instead of hanging the test.
        constexpr int MOST_FRAMES = 600;
        int frames = 0;
        for (; player.IsPlaying() && frames < MOST_FRAMES; ++frames) {
            Frames();
            if (eachFrame) eachFrame();
            std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / 60));
        }
        EXPECT_FALSE(player.IsPlaying());
        return frames;
    }

    DecoderWatch m_watch;
    int m_clips = 0;
};

TEST_F(VideoPlayerTest, AClipIsOpenedAndDecodedOffTheFrameAndEndsWhenItsLengthHasRunOrWhereItBreaks) {
    const std::string clip = Clip(1);
    const struct {
        const char* m_name;
        std::string m_bytes;
        bool m_broken;
    } rows[] = {{"an MP4", clip, false},
                {"a WebM", Clip(1, "webm"), false},
                {"an MP4 with its second half zeroed",
                 clip.substr(0, clip.size() / 2) + std::string(clip.size() - clip.size() / 2, '\0'), true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.m_name);
        VideoPlayer& player = Player(row.m_bytes, true);
        // No frame has run since Prepare, so the ten frames below all pass with the decoder held.
        m_watch.Hold();
        Frames(10);
        EXPECT_FALSE(player.IsPrepared() || player.HasFailed()) << "the frames go on while the clip opens";
        m_watch.LetGo();
        ASSERT_TRUE(RunUntil([&] { return player.IsPrepared(); }));
        // The zeroed clip must report 30 as well: it is encoded with its index first, so the half
        // that is kept still describes the whole length.
        EXPECT_EQ(player.FrameCount(), FRAME_RATE);
        EXPECT_EQ(player.Texture()->m_width, SIDE) << "a picture smaller than the screen keeps its size";
        EXPECT_EQ(ShownFrame(*player.Texture()), 0);

        player.Play();
        // A clip frame lasts two game frames, so a whole clip takes about 60. For the broken clip
        // the expected count follows the frame where it stopped, not its nominal length.
        const int frames = PlayToTheEnd(player);
        EXPECT_EQ(player.HasBroken(), row.m_broken);
        if (row.m_broken) {
            // The broken clip has to stop at frame 27 or earlier, so that a stop at the very end
            // cannot pass for a break.
            EXPECT_LT(player.Frame(), player.FrameCount() - 2);
        } else {
            EXPECT_EQ(player.Frame(), player.FrameCount());
        }
        // Frames of 1/60 s.
        EXPECT_NEAR(frames, 2 * player.Frame(), 1) << "it ends when its clock reaches its end";
        EXPECT_FALSE(player.m_audioSource->IsPlaying());
        player.Owner().Destroy();
    }
    // Gives the last Destroy a frame to be carried out before the platform is asked whether it is
    // still busy.
    Frames();
    EXPECT_FALSE(m_watch.DecodedOnTheMainThread());
    EXPECT_FALSE(m_platform->IsBusy());
}

TEST_F(VideoPlayerTest, PicturesThatAreNotReadyWhenDueAreSkippedAndTheClipEndsOnTime) {
    VideoPlayer& player = Player(Clip(1));
    ASSERT_TRUE(RunUntil([&] { return player.IsPrepared(); }));
    m_watch.Hold();
    player.Play();
    constexpr int HELD_FRAMES = 50;
    // 50 game frames of 1/60 s are 25 clip frames, so the clock stands near the end while the
    // picture is still one of the first.
    Frames(HELD_FRAMES);
    EXPECT_EQ(player.Frame(), HELD_FRAMES / 2) << "the clock goes on while the pictures are held";
    const int held = ShownFrame(*player.Texture());
    EXPECT_LT(held, 4) << "no more than were decoded ahead";

    m_watch.LetGo();
    std::vector<int> shown;
    uint32_t revision = player.Texture()->m_revision;
    // The held frames count towards the total, which has to come to about 60. Had the hold stopped
    // the clock, the total would be near 110.
    const int frames = HELD_FRAMES + PlayToTheEnd(player, [&] {
                           // The revision changes with a new picture, so each picture is recorded
                           // once, however many game frames it stays up.
                           if (player.Texture()->m_revision == revision) return;
                           revision = player.Texture()->m_revision;
                           shown.push_back(ShownFrame(*player.Texture()));
                           EXPECT_LE(shown.back(), player.Frame()) << "a picture shows once it is due";
                       });
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    // With picture 3 held, 26 are left up to picture 29; showing fewer than that proves that late
    // ones were dropped rather than shown in a burst.
    EXPECT_LT(shown.size(), static_cast<size_t>(FRAME_RATE - 1 - held)) << "pictures were skipped";
    EXPECT_NEAR(frames, 2 * FRAME_RATE, 1);
    EXPECT_EQ(player.Frame(), player.FrameCount());
    EXPECT_FALSE(player.HasBroken());
    EXPECT_FALSE(m_watch.DecodedOnTheMainThread());
}

TEST_F(VideoPlayerTest, TheSoundIsDecodedOffTheFrameAndJoinsThePicturesWhereTheirClockStands) {
    // A device in memory needs none of OpenAL's drivers, and the sound server's would start threads that race
    // inside that library, which ThreadSanitizer reports.
    setenv("ALSOFT_DRIVERS", "null", 0);
    auto& audio = m_world->Use<engine::AudioSystem>();
    audio.OpenMemory();
    // Silent for its first half second, so that a sound started from its beginning would be heard as silence.
    VideoPlayer& player = Player(Clip(2, "mp4", 0.5f), true);
    ASSERT_TRUE(RunUntil([&] { return player.IsPrepared(); }));
    m_watch.Hold();
    player.Play();
    // 45 frames are 0.75 s, past the silent half second. Sound that joins at the clock is heard at
    // once, while sound started from its beginning would still be silent in the 0.1 s rendered
    // below.
    Frames(45);
    EXPECT_FALSE(player.m_audioSource->IsPlaying()) << "it waits for its samples";
    m_watch.LetGo();
    ASSERT_TRUE(RunUntil([&] { return player.m_audioSource->IsPlaying(); }));
    Frames();
    const std::vector<float> heard = audio.Render(0.1f);
    // The encoded tone peaks at 0.25, so 0.1 leaves room for coding losses and still rules out
    // silence.
    EXPECT_GT(std::ranges::max(heard), 0.1f);
    EXPECT_NEAR(player.m_audioSource->m_clip->Length(), 2, 0.01);

    PlayToTheEnd(player);
    EXPECT_FALSE(player.m_audioSource->IsPlaying());
    EXPECT_FALSE(m_watch.DecodedOnTheMainThread());
}

TEST_F(VideoPlayerTest, APauseAQuitAKillOrTheEndOfThePlayerWhileADecodeRunsIsClean) {
    const std::string clip = Clip(3);
    const struct {
        const char* m_name;
        std::function<void(VideoPlayer&)> m_do;
        /// The decode is no longer needed.
        bool m_stops;
    } rows[] = {{"a pause and a resume",
                 [&](VideoPlayer&) {
                     m_world->SetPaused(true);
                     Frames(30);
                     m_world->SetPaused(false);
                 },
                 false},
                {"the player destroyed",
                 [&](VideoPlayer& player) {
                     player.Owner().Destroy();
                     Frames();
                 },
                 true},
                {"a quit",
                 [&](VideoPlayer&) {
                     m_world->Quit();
                     Restart();
                 },
                 true},
                {"a kill", [&](VideoPlayer&) { Restart(); }, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.m_name);
        VideoPlayer& player = Player(clip, true);
        ASSERT_TRUE(RunUntil([&] { return player.IsPrepared(); }));
        m_watch.Hold();
        player.Play();
        // Past the pictures decoded ahead, so that the picture and the sound threads stand in a decode.
        Frames(10);
        row.m_do(player);
        // Counted after the action, with the watch still holding, so any decode begun during the
        // next ten frames shows as a difference.
        const int decodes = m_watch.Decodes();
        // In these rows the player went with its object or its world, so this branch asks the
        // watch and the platform and must not touch the player reference.
        if (row.m_stops) {
            Frames(10);
            EXPECT_TRUE(m_watch.WasStopped());
            EXPECT_EQ(m_watch.Decodes(), decodes) << "nothing more is decoded";
            EXPECT_FALSE(m_platform->IsBusy());
        } else {
            m_watch.LetGo();
            PlayToTheEnd(player);
            EXPECT_EQ(player.Frame(), player.FrameCount());
            EXPECT_FALSE(player.HasBroken());
            player.Owner().Destroy();
            Frames();
        }
        // The rows that stop the decode leave the watch holding; without this the next row's clip
        // could not be prepared.
        m_watch.LetGo();
    }
    EXPECT_FALSE(m_watch.DecodedOnTheMainThread());
}

} // namespace
