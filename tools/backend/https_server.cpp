#include "backend/https_server.h"

#include <httplib.h>

#include <thread>

#include "platform/config.h"

namespace devserver {
namespace {

constexpr auto LOOPBACK = "127.0.0.1";
constexpr size_t MAX_BODY_BYTES = size_t{16} << 20;
constexpr size_t THREAD_COUNT = 16;
/// A busy machine can take seconds over a handshake; the library's default gives up after five.
constexpr time_t HANDSHAKE_SECONDS = 30;

Call ToCall(const httplib::Request& request) {
    return {.m_method = request.method,
            .m_host = request.get_header_value("Host"),
            .m_path = request.path.substr(request.path.starts_with('/') ? 1 : 0),
            .m_target = request.target,
            .m_query = {request.params.begin(), request.params.end()},
            .m_contentType = request.get_header_value("Content-Type"),
            .m_body = request.body};
}

/// The library's own options would let two servers share one port.
void SetSocketOptions(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

} // namespace

struct HttpsServer::State {
    explicit State(const CertificateFiles& files) : m_server(files.m_certificate.c_str(), files.m_key.c_str()) {}

    httplib::SSLServer m_server;
    std::thread m_thread;
};

HttpsServer::HttpsServer(const CertificateFiles& files, CallHandler handler) : m_state(std::make_unique<State>(files)) {
    httplib::SSLServer& server = m_state->m_server;
    if (!server.is_valid()) throw platform::SetupError("cannot use the certificate " + files.m_certificate.string());

    const auto answer = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        const Reply reply = handler(ToCall(request));
        response.status = reply.m_status;
        response.set_content(reply.m_body, reply.m_contentType);
    };
    server.Get(".*", answer).Post(".*", answer).Put(".*", answer);
    server.set_socket_options(SetSocketOptions).set_tcp_nodelay(true).set_payload_max_length(MAX_BODY_BYTES);
    // A connection that is kept open would hold up the shutdown.
    server.set_keep_alive_max_count(1);
    server.set_read_timeout(HANDSHAKE_SECONDS).set_write_timeout(HANDSHAKE_SECONDS);
    server.new_task_queue = [] { return new httplib::ThreadPool(THREAD_COUNT); };
}

HttpsServer::~HttpsServer() {
    m_state->m_server.stop();
    if (m_state->m_thread.joinable()) m_state->m_thread.join();
}

int HttpsServer::Listen(int port) {
    httplib::SSLServer& server = m_state->m_server;
    if (port == 0) {
        port = server.bind_to_any_port(LOOPBACK);
        if (port <= 0) return 0;
    } else if (!server.bind_to_port(LOOPBACK, port)) {
        return 0;
    }
    m_state->m_thread = std::thread([&server] { server.listen_after_bind(); });
    // A stop that comes before the loop has begun would be missed.
    while (!server.is_running()) std::this_thread::yield();
    return port;
}

} // namespace devserver
