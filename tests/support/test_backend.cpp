/*
 * Runs the development server with `Intercept` in front of its own handler, where a test can
 * record, hold, replace or alter an answer. One mutex guards the record and the test's orders. A
 * held call waits on `m_released`, which gives up the mutex meanwhile, so the test can still look
 * and release.
 */
#include "support/test_backend.h"

using namespace devserver;

namespace {

bool IsOnRoute(const Call& call, std::string_view route) {
    const std::string prefix = std::string(route) + "/";
    // The added slash makes whole segments match: route "users" takes in users/7 but not users2.
    const std::string path = call.m_path + "/";
    return route.empty() || path.starts_with(prefix) || (call.m_method + " " + path).starts_with(prefix);
}

Reply WithFreeze(const Reply& reply) {
    // The body is an object whose "response" is itself JSON in a string; when that gives nothing,
    // the reply passes unchanged.
    Json response = ParseObject(TextAt(ParseObject(reply.m_body), "response"));
    if (response.empty()) return reply;
    response["resources"]["extra_data"]["freeze_requests"] = nullptr;
    return Answer(response["resources"], response["status"]["code"]);
}

} // namespace

void TestBackend::Configure(platform::Config& config) const {
    const platform::Config served = platform::LoadConfig(ClientConfigFile());
    config.m_liveHost = served.m_liveHost;
    config.m_testHost = "127.0.0.1";
    config.m_port = served.m_port;
    config.m_caFile = served.m_caFile;
    config.m_imageBaseUrl = served.m_imageBaseUrl;
}

void TestBackend::Stop() {
    // A call still held in `Intercept` has to go on before the server that runs it is destroyed.
    Release();
    m_server.reset();
}

void TestBackend::Restart() {
    Stop();
    m_server = std::make_unique<DevServer>(DevServerSettings{
        .m_dataDirectory = m_directory.Path(), .m_intercept = std::bind_front(&TestBackend::Intercept, this)});
}

void TestBackend::Force(std::string route, Reply reply, int times) {
    const std::lock_guard lock(m_mutex);
    m_forced.push_back({std::move(route), std::move(reply), times});
}

void TestBackend::Unforce() {
    const std::lock_guard lock(m_mutex);
    m_forced.clear();
}

void TestBackend::Freeze(bool frozen) {
    const std::lock_guard lock(m_mutex);
    m_frozen = frozen;
}

void TestBackend::Hang(std::string route) {
    const std::lock_guard lock(m_mutex);
    m_hungRoute = std::move(route);
}

void TestBackend::Release() {
    const std::lock_guard lock(m_mutex);
    m_hungRoute.reset();
    m_released.notify_all();
}

void TestBackend::Change(const std::string& id, std::string_view patch) {
    WithStore([&](Store& store) {
        Json document = store.Document(id);
        document.merge_patch(Json::parse(patch));
        // Set after the patch, so the document keeps `id` even if the patch changes or removes
        // this field.
        document["object_id"] = id;
        store.Put(document);
    });
}

std::vector<TestBackend::Received> TestBackend::Requests(std::string_view route) const {
    const std::lock_guard lock(m_mutex);
    std::vector<Received> found;
    std::ranges::copy_if(m_received, std::back_inserter(found),
                         [&](const Received& received) { return IsOnRoute(received.m_call, route); });
    return found;
}

Reply TestBackend::Intercept(const Call& call, const CallHandler& answer) {
    std::unique_lock lock(m_mutex);
    // An index, since other calls may grow the vector while this one waits.
    const size_t index = m_received.size();
    const Json payload = PayloadOf(call);
    m_received.push_back({call, payload, ArgumentsOf(payload)});
    m_released.wait(lock, [&] { return !m_hungRoute || !IsOnRoute(call, *m_hungRoute); });

    // Orders are used oldest first: A twice, then B once, on the same route answer A, A, B.
    const auto forced = std::ranges::find_if(
        m_forced, [&](const Forced& entry) { return entry.m_times > 0 && IsOnRoute(call, entry.m_route); });
    Reply reply;
    if (forced != m_forced.end()) {
        --forced->m_times;
        reply = forced->m_reply;
    } else {
        reply = m_frozen ? WithFreeze(answer(call)) : answer(call);
    }
    m_received[index].m_status = reply.m_status;
    return reply;
}
