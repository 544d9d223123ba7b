/*
 * Runs the HTTP client against a small server on its own thread and checks what the caller gets
 * for answers around the size limit, for errors and for redirects. The path of a row tells the
 * server what to send, so each test is a table of paths and expected answers. Expect sends one
 * request and polls the client until its callback has run. A held body blocks the server until the
 * fixture is torn down, so a client that waited for it would run out of polling time.
 */
#include "platform/http.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <optional>
#include <thread>

namespace {

using platform::HttpClient;
using platform::HttpResponse;

// A body of exactly this size still passes; 1001 bytes is the smallest that fails.
constexpr size_t LIMIT = 1000;
constexpr auto TOO_LONG = "The answer is too long";

/// An exchange and the answer expected.
struct Row {
    const char* m_path;
    int m_status;
    const char* m_error;
    // Tells a success over the limit from an error status over it, as both carry the same error
    // text and status 0.
    bool m_tooLong;
    size_t m_bodySize;
};

/// Answers "/<status>/<bytes>/<how>" on loopback. How: "sized" gives the length up front, "unsized" does not, and
/// "held" gives it and then holds the body back until the test ends. "/redirect/<bytes><path>" redirects to the path
/// with a body of that length.
class Http : public testing::Test {
protected:
    Http() {
        // For "/redirect/10/200/1001/held" this sends 302 with 10 bytes and the location
        // "/200/1001/held", which the second handler then answers.
        m_server.Get(R"(/redirect/(\d+)(/.+))", [](const httplib::Request& request, httplib::Response& response) {
            response.status = 302;
            response.set_header("Location", request.matches[2]);
            response.set_content(std::string(std::stoul(request.matches[1]), 'x'), "text/plain");
        });
        m_server.Get(R"(/(\d+)/(\d+)/(\w+))", [this](const httplib::Request& request, httplib::Response& response) {
            response.status = std::stoi(request.matches[1]);
            const std::string body(std::stoul(request.matches[2]), 'x');
            if (request.matches[3] == "unsized") {
                // The body is captured by value because the provider runs after this handler has
                // returned. The first call writes from offset 0, and a later one at the end of the
                // body closes the stream.
                response.set_chunked_content_provider("text/plain", [body](size_t offset, httplib::DataSink& sink) {
                    if (offset >= body.size()) sink.done();
                    return offset >= body.size() || sink.write(body.data() + offset, body.size() - offset);
                });
                return;
            }
            const bool held = request.matches[3] == "held";
            response.set_content_provider(body.size(), "text/plain",
                                          [this, body, held](size_t offset, size_t length, httplib::DataSink& sink) {
                                              // The headers with the length have gone out by now,
                                              // so the client can already judge the size while the
                                              // body waits here.
                                              if (held) m_ending.wait(false);
                                              return sink.write(body.data() + offset, length);
                                          });
        });
        // The system picks a free port, so runs side by side do not collide. Binding comes before
        // the thread starts, which makes the port known to the tests.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
    }

    ~Http() override {
        // The flag has to change before the server stops: a provider still waiting on it would
        // never return, and the join would hang. One that arrives later finds the flag set and
        // does not wait.
        m_ending = true;
        m_ending.notify_all();
        m_server.stop();
        m_thread.join();
    }

    /// Gets the row's path and checks the answer, which is to come within about ten seconds.
    void Expect(const Row& row, bool errorBody = true) {
        SCOPED_TRACE(row.m_path);
        std::optional<HttpResponse> answer;
        // Declared after the answer that its callback writes to, so it is destroyed first.
        HttpClient http("");
        http.Send({.m_url = fmt::format("http://127.0.0.1:{}{}", m_port, row.m_path),
                   .m_maxAnswerBytes = LIMIT,
                   .m_errorBody = errorBody},
                  [&](HttpResponse response) { answer = std::move(response); });
        // The answer is read without a lock, which relies on the callback running on this thread.
        for (int wait = 0; wait < 10'000 && !answer; ++wait) {
            http.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!answer) return ADD_FAILURE() << "no answer came";
        EXPECT_EQ(answer->m_status, row.m_status);
        EXPECT_EQ(answer->m_error, row.m_error);
        EXPECT_EQ(answer->m_tooLong, row.m_tooLong);
        EXPECT_EQ(answer->m_body.size(), row.m_bodySize);
    }

    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_ending = false;
};

TEST_F(Http, AnAnswerOverTheLimitFailsAsTooLongAndIsNotReadWhenItSaysSoUpFront) {
    const Row rows[] = {{"/200/1000/sized", 200, "", false, LIMIT},
                        {"/200/1000/unsized", 200, "", false, LIMIT},
                        {"/404/1000/sized", 404, "HTTP status 404", false, LIMIT},
                        {"/200/1001/held", 0, TOO_LONG, true, 0},
                        {"/200/1001/unsized", 0, TOO_LONG, true, 0},
                        // An error status is no answer that asking again would repeat.
                        {"/404/1001/held", 0, TOO_LONG, false, 0},
                        {"/503/1001/unsized", 0, TOO_LONG, false, 0},
                        // Of a redirect chain only the last answer counts.
                        {"/redirect/1001/200/1000/sized", 200, "", false, LIMIT},
                        {"/redirect/10/200/1001/held", 0, TOO_LONG, true, 0}};
    for (const Row& row : rows) Expect(row);
}

// The same held 1000 bytes that a wanted body would wait for must not delay the answer here. An
// unsized error over the limit keeps its status, since its body is never counted, while a success
// is still held to the limit.
TEST_F(Http, AnErrorWhoseBodyIsNotWantedEndsAtItsHeaders) {
    const Row rows[] = {{"/503/1000/held", 503, "HTTP status 503", false, 0},
                        {"/503/1001/unsized", 503, "HTTP status 503", false, 0},
                        {"/redirect/10/404/1000/held", 404, "HTTP status 404", false, 0},
                        {"/200/1000/sized", 200, "", false, LIMIT},
                        {"/200/1001/unsized", 0, TOO_LONG, true, 0}};
    for (const Row& row : rows) Expect(row, false);
}

} // namespace
