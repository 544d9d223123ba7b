#include "core/images/web_image.h"

#include <httplib.h>
#include <zlib.h>

#include "core/behaviour/base_behaviour.h"
#include "engine/render/bitmap.h"
#include "support/engine_test.h"
#include "support/jpeg.h"
#include "support/sdl_blocks.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using VXCore::WebImage;

constexpr auto TOO_LONG = "The answer is too long";

/// Serves 70 MB, more than the client takes, with their length up front or not.
void ServeTooLong(httplib::Response& response, bool sized) {
    constexpr size_t SIZE = size_t{70} << 20;
    static const std::string block(size_t{1} << 20, '\0');
    const auto write = [](size_t offset, httplib::DataSink& sink) {
        if (offset >= SIZE) sink.done();
        return offset >= SIZE || sink.write(block.data(), std::min(block.size(), SIZE - offset));
    };
    if (sized) {
        response.set_content_provider(
            SIZE, "image/png", [write](size_t offset, size_t, httplib::DataSink& sink) { return write(offset, sink); });
    } else {
        response.set_chunked_content_provider("image/png", write);
    }
}

/// A PNG that a drawing program wrote, with its name in a text chunk before the pixels, cut inside that chunk.
std::string CutInsideText(const std::string& png) {
    using namespace std::string_literals;
    const std::string typed = "tEXtSoftware\0Paint 1.0"s;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    const auto bigEndian = [](uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    // The signature and the header chunk come first.
    constexpr size_t HEADER_END = 33;
    const std::string text = bigEndian(static_cast<uint32_t>(typed.size() - 4)) + typed + bigEndian(crc);
    return png.substr(0, HEADER_END) + text.substr(0, text.size() / 2);
}

/// Serves a picture 3 pixels wide under every name but "missing", "stalled", those of `m_refused`, those that end in
/// "long" and those that begin with "big", which get `m_big`; as a JPEG under a name that ends in ".jpg". A "missing"
/// name is answered with status 404, and a "dropped" one declares no length and drops the connection part-way.
class WebImageTest : public EngineTest {
protected:
    WebImageTest() {
        m_server.Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            ++m_downloads;
            if (request.path == "/stalled") m_ending.wait(false);
            if (request.path.starts_with("/missing")) response.status = 404;
            if (request.path.ends_with("long"))
                return ServeTooLong(response, request.path.find("unsized") == std::string::npos);
            const auto refused = m_refused.find(request.path.substr(1));
            if (request.path.starts_with("/big")) return response.set_content(m_big, "image/png");
            const std::string& body = refused != m_refused.end()       ? refused->second
                                      : request.path.ends_with(".jpg") ? m_jpeg
                                                                       : m_png;
            if (!request.path.starts_with("/dropped")) return response.set_content(body, "image/png");
            response.set_content_provider("image/jpeg", [&body](size_t, httplib::DataSink& sink) {
                sink.write(body.data(), body.size());
                return false;
            });
        });
        m_server.set_keep_alive_max_count(1);
        m_settings.m_config.m_imageBaseUrl =
            fmt::format("http://127.0.0.1:{}/", m_server.bind_to_any_port("127.0.0.1"));
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
        Restart();
    }

    ~WebImageTest() override {
        m_ending = true;
        m_ending.notify_all();
        m_server.stop();
        m_thread.join();
    }

    WebImage::SuccessCallback OnSuccess() {
        return [this](const WebImage::ServerImage& image) {
            EXPECT_EQ(image.m_texture->m_width, m_width);
            m_held = image.m_texture;
            m_heard.push_back(image.m_isCached ? "memory" : "loaded");
        };
    }

    WebImage::FailedCallback OnFailure() {
        return [this](const std::string& reason) { m_heard.push_back(reason); };
    }

    void Request(const std::string& url, const std::string& key = "key", float timeout = WebImage::NO_TIMEOUT) {
        WebImage::Request(url, OnSuccess(), OnFailure(), {}, key, timeout);
    }

    /// Lets every load end, and gives what the callbacks heard since the last time.
    std::vector<std::string> Settle() {
        Frames(5);
        EXPECT_TRUE(RunUntil([&] { return !m_platform->IsBusy(); }));
        Frames(5);
        return std::exchange(m_heard, {});
    }

    std::vector<std::string> LoadAfresh(const std::string& url) {
        m_held.reset();
        Request(url);
        return Settle();
    }

    platform::Path CacheFile(const std::string& name) const {
        const uint64_t code = WebImage::GetHashCodeInt64(m_settings.m_config.m_imageBaseUrl + name);
        return m_platform->m_directory.Cache() / fmt::format("CACHE{}", code);
    }

    /// Puts the bytes in the picture's cache file, fresh.
    void Keep(const std::string& name, const std::string& bytes) const {
        platform::ReplaceFile(CacheFile(name), bytes);
        platform::SetLastWriteMillis(CacheFile(name), m_platform->m_clock.EpochMillis());
    }

    const std::string m_png = engine::EncodePng(engine::Bitmap(3, 2));
    /// A picture larger than the screens of these tests, which the decoder needs large blocks for.
    const std::string m_big = engine::EncodePng(engine::Bitmap(1200, 900));
    const std::string m_jpeg = EncodeJpeg(Detailed(3, 400));
    /// Bodies that the game does not show: no picture, one wider than it takes, and ones cut short.
    const std::map<std::string, std::string> m_refused = {{"garbage", "garbage"},
                                                          {"wide.png", engine::EncodePng(engine::Bitmap(5000, 400))},
                                                          {"cut.png", CutInsideText(m_png)},
                                                          {"dropped.jpg", m_jpeg.substr(0, m_jpeg.size() * 6 / 10)}};
    httplib::Server m_server;
    std::thread m_thread;
    std::atomic<int> m_downloads = 0;
    std::atomic<bool> m_ending = false;
    engine::BitmapPtr m_held;
    std::vector<std::string> m_heard;
    /// Of the pictures that the loads deliver.
    int m_width = 3;
};

TEST_F(WebImageTest, APictureIsDownloadedOnceAndAgainWhenItsFileIsStaleOrDamaged) {
    EXPECT_THAT(LoadAfresh("a.png"), ElementsAre("loaded"));
    EXPECT_EQ(platform::ReadFile(CacheFile("a.png")), m_png);
    Request(m_settings.m_config.m_imageBaseUrl + "a.png");
    EXPECT_THAT(std::exchange(m_heard, {}), ElementsAre("memory"));

    m_platform->m_clock.Shift(4319);
    EXPECT_THAT(LoadAfresh("a.png"), ElementsAre("loaded"));
    EXPECT_EQ(m_downloads, 1);

    m_platform->m_clock.Shift(1);
    EXPECT_THAT(LoadAfresh("a.png"), ElementsAre("loaded"));
    EXPECT_EQ(m_downloads, 2);

    Keep("a.png", m_png.substr(0, 20));
    EXPECT_THAT(LoadAfresh("a.png"), ElementsAre("loaded"));
    EXPECT_EQ(platform::ReadFile(CacheFile("a.png")), m_png);

    // The decoder would show a JPEG cut on disk with its lower part grey.
    EXPECT_THAT(LoadAfresh("a.jpg"), ElementsAre("loaded"));
    Keep("a.jpg", m_jpeg.substr(0, m_jpeg.size() * 6 / 10));
    const int downloads = m_downloads;
    EXPECT_THAT(LoadAfresh("a.jpg"), ElementsAre("loaded"));
    EXPECT_EQ(m_downloads, downloads + 1);
    EXPECT_TRUE(platform::ReadFile(CacheFile("a.jpg")) == m_jpeg) << "the kept copy is the served one";
}

TEST_F(WebImageTest, FailuresAreReportedAndNotCached) {
    EXPECT_THAT(LoadAfresh("missing"), ElementsAre(testing::HasSubstr("404")));
    EXPECT_THAT(LoadAfresh("garbage"), ElementsAre("not an image"));

    engine::Time().m_scale = 0;
    Request("stalled", "key", 1);
    RunFor(2);
    EXPECT_THAT(m_heard, IsEmpty());
    engine::Time().m_scale = 1;
    RunFor(1.1);
    EXPECT_THAT(Settle(), ElementsAre("timeout"));
    EXPECT_TRUE(std::filesystem::is_empty(m_platform->m_directory.Cache()));
}

size_t Count(std::string_view text, std::string_view part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST_F(WebImageTest, ARefusedPictureIsDownloadedOnceARunWhereAFailedDownloadIsTriedEachTime) {
    const struct {
        const char* m_name;
        const char* m_heard;
        int m_downloadsARun;
    } rows[] = {
        {"missing", "HTTP status 404", 3},
        {"garbage", "not an image", 1},
        {"wide.png", "not an image", 1},
        {"cut.png", "not an image", 1},
        // The client takes a dropped connection for the end of an answer that declares no length.
        {"dropped.jpg", "not an image", 1},
        {"long", TOO_LONG, 1},
        {"unsized-long", TOO_LONG, 1},
        // An error's body is not read.
        {"missing-long", "HTTP status 404", 3},
        {"missing-unsized-long", "HTTP status 404", 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.m_name);
        for (int run = 0; run < 2; ++run) {
            Restart();
            m_downloads = 0;
            const size_t logged = Count(m_log.Text(), "is refused");
            for (int i = 0; i < 3; ++i) EXPECT_THAT(LoadAfresh(row.m_name), ElementsAre(row.m_heard));
            EXPECT_EQ(m_downloads, row.m_downloadsARun);
            EXPECT_EQ(Count(m_log.Text(), "is refused") - logged, row.m_downloadsARun == 1 ? 1U : 0U);
            if (row.m_downloadsARun > 1) continue;
            // As when it comes from memory, the answer comes before the request returns.
            Request(row.m_name);
            EXPECT_THAT(std::exchange(m_heard, {}), ElementsAre(row.m_heard));
        }
    }
}

TEST_F(WebImageTest, ADestroyedComponentHearsNothingEvenWhenItsKeyIsUsedAgain) {
    auto& component = engine::CreateObject("Picture").Add<VXCore::BaseBehaviour>();
    const auto unwanted = [](const auto&) { ADD_FAILURE() << "a cancelled load called back"; };
    for (const char* url : {"a.png", "b.png", "missing"})
        component.ImageRequest(url, unwanted, unwanted, unwanted, "key");
    component.DestroyNow();
    Request("a.png");
    Request("a.png");
    Request("c.png", "");

    EXPECT_THAT(Settle(), ElementsAre("loaded"));
    EXPECT_TRUE(platform::FileExists(CacheFile("b.png")));
}

TEST_F(WebImageTest, FileLoadsTakeTurnsAndCanBeCancelledWhileTheyWait) {
    const std::string names = "abcdefg";
    for (const char name : names) LoadAfresh({name});
    m_held.reset();

    for (const char name : names) Request({name}, {name});
    EXPECT_THAT(m_heard, testing::SizeIs(WebImage::MAX_IO_OPERATIONS_PER_FRAME));
    WebImage::CancelRequest("g");
    EXPECT_THAT(Settle(), testing::SizeIs(6));
    EXPECT_EQ(m_downloads, 7);
}

/// A screen smaller than the big picture, and what that is shrunk to on it.
constexpr glm::ivec2 SCREEN{270, 480};
constexpr int SHOWN_WIDTH = 480, SHOWN_HEIGHT = 360;
/// Its width on the screen that a world starts with, 960 pixels high.
constexpr int DEFAULT_SCREEN_WIDTH = 960;

TEST_F(WebImageTest, APictureIsReadAndDecodedOnAWorkerWhileTheFramesGoOnAndIsShrunkToTheScreen) {
    const struct {
        const char* m_name;
        bool m_kept;
        /// Views that ask for it at once; those of a kept picture wait for one decode.
        int m_viewers;
    } rows[] = {{"big-downloaded.png", false, 1}, {"big-kept.png", true, 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.m_name);
        const std::string name = row.m_name;
        if (row.m_kept) {
            Restart();
            m_width = DEFAULT_SCREEN_WIDTH;
            EXPECT_THAT(LoadAfresh(name), ElementsAre("loaded"));
        }
        Restart();
        m_world->m_screen.m_size = SCREEN;
        m_width = SHOWN_WIDTH;
        SdlBlocks blocks;
        blocks.Gate().Hold();
        for (int viewer = 0; viewer < row.m_viewers; ++viewer) Request(name, fmt::format("viewer {}", viewer));
        ASSERT_TRUE(RunUntil([&] { return blocks.Gate().WaitForAWorker(0.01); })) << "no worker decodes it";
        Frames(30);
        EXPECT_THAT(m_heard, IsEmpty());
        EXPECT_TRUE(m_platform->IsBusy());

        blocks.Gate().LetGo();
        EXPECT_EQ(Settle(), std::vector<std::string>(row.m_viewers, "loaded"));
        EXPECT_EQ(blocks.Gate().PassedHere(), 0) << "the frame decoded it";
        EXPECT_EQ(blocks.Gate().PassedByWorkers(), 1);
        ASSERT_TRUE(m_held);
        EXPECT_EQ(m_held->m_height, SHOWN_HEIGHT);
        // The decoder's own picture, and no whole copy of it beside.
        EXPECT_LE(blocks.MostHeld(), size_t{4} * 1200 * 900 * 5 / 4);
        EXPECT_EQ(platform::ReadFile(CacheFile(name)), m_big);
    }
}

TEST_F(WebImageTest, APictureShownAgainIsNotDecodedAgainWhileItsFileIsUnchangedAndTheLatestFewAreKept) {
    // Here no picture is shrunk, so that each keeps all its pixels.
    const glm::ivec2 screen{1200, 1200};
    m_world->m_screen.m_size = screen;
    m_width = 1200;
    const auto decodes = [&](const std::string& name) {
        SdlBlocks blocks;
        EXPECT_THAT(LoadAfresh(name), ElementsAre("loaded"));
        EXPECT_EQ(blocks.Gate().PassedHere(), 0);
        return blocks.Gate().PassedByWorkers();
    };
    EXPECT_EQ(decodes("big0"), 1);
    EXPECT_EQ(decodes("big0"), 0) << "a downloaded picture, shown again";
    Restart();
    m_world->m_screen.m_size = screen;
    EXPECT_EQ(decodes("big0"), 1);
    {
        // As a picture from its file did, it answers before the request returns.
        SdlBlocks blocks;
        m_held.reset();
        Request("big0");
        EXPECT_THAT(std::exchange(m_heard, {}), ElementsAre("loaded"));
        EXPECT_EQ(blocks.Gate().PassedHere() + blocks.Gate().PassedByWorkers(), 0);
    }
    const size_t kept = WebImage::KEPT_DECODED_BYTES / (size_t{4} * 1200 * 900);
    for (size_t later = 1; later <= kept; ++later) EXPECT_EQ(decodes(fmt::format("big{}", later)), 1);
    EXPECT_EQ(decodes(fmt::format("big{}", kept)), 0);
    EXPECT_EQ(decodes("big2"), 0);
    EXPECT_EQ(decodes("big0"), 1) << "the oldest is let go";
}

TEST_F(WebImageTest, ALoadCancelledPausedQuitOrKilledWhileItsPictureDecodesEndsCleanly) {
    enum class Act { CANCEL, PAUSE, QUIT, KILL };
    const struct {
        const char* m_name;
        Act m_act;
    } acts[] = {{"cancelled", Act::CANCEL}, {"paused", Act::PAUSE}, {"quit", Act::QUIT}, {"killed", Act::KILL}};
    m_width = DEFAULT_SCREEN_WIDTH;
    LoadAfresh("big-kept.png");
    for (const bool kept : {true, false}) {
        for (const auto& act : acts) {
            SCOPED_TRACE(fmt::format("{}, {}", kept ? "kept" : "downloaded", act.m_name));
            const std::string name = kept ? "big-kept.png" : fmt::format("big-{}.png", act.m_name);
            Restart();
            m_width = SHOWN_WIDTH;
            m_world->m_screen.m_size = SCREEN;
            SdlBlocks blocks;
            blocks.Gate().Hold();
            Request(name, "viewer");
            ASSERT_TRUE(RunUntil([&] { return blocks.Gate().WaitForAWorker(0.01); })) << "no worker decodes it";
            switch (act.m_act) {
                case Act::CANCEL:
                    WebImage::CancelRequest("viewer");
                    Frames(1);
                    blocks.Gate().LetGo();
                    EXPECT_THAT(Settle(), IsEmpty());
                    blocks.Reset();
                    EXPECT_THAT(LoadAfresh(name), ElementsAre("loaded"));
                    EXPECT_EQ(blocks.Gate().PassedByWorkers(), 1) << "a picture that no view wanted was kept";
                    break;
                case Act::PAUSE:
                    m_world->SetPaused(true);
                    blocks.Gate().LetGo();
                    m_world->SetPaused(false);
                    EXPECT_THAT(Settle(), ElementsAre("loaded"));
                    break;
                case Act::QUIT: m_world->Quit(); [[fallthrough]];
                case Act::KILL:
                    blocks.Gate().LetGo();
                    Restart();
                    EXPECT_THAT(m_heard, IsEmpty());
                    break;
            }
            EXPECT_FALSE(m_platform->IsBusy());
            const auto file = platform::ReadFile(CacheFile(name));
            // A download is kept whole once its decode has judged it, even when no view wants it any more.
            const bool saved = kept || act.m_act == Act::CANCEL || act.m_act == Act::PAUSE;
            EXPECT_EQ(file, saved ? std::optional(m_big) : std::nullopt);
            EXPECT_FALSE(platform::FileExists(CacheFile(name) += ".tmp"));
        }
    }
}

} // namespace
