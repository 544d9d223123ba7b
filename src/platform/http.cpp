#include "platform/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>

namespace platform {
namespace {

constexpr long CONNECT_TIMEOUT_SECONDS = 30;
/// An exchange on which nothing has arrived for this long is given up.
constexpr long STALL_SECONDS = 120;

struct Exchange {
    /// Why a callback ended the exchange early.
    enum class Stop { NONE, TOO_LONG, ERROR_STATUS };

    Exchange() = default;
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    ~Exchange() {
        if (m_multi) curl_multi_remove_handle(m_multi, m_easy);
        curl_easy_cleanup(m_easy);
        curl_slist_free_all(m_headers);
    }

    void Begin(CURLM* multi, const std::string& caFile);
    void End(CURLcode result);
    void Fail(std::string error) {
        m_response = {.m_error = std::move(error)};
        m_ended = true;
    }

    static size_t Receive(char* data, size_t /*itemSize*/, size_t count, void* context) {
        auto& exchange = *static_cast<Exchange*>(context);
        if (exchange.m_response.m_body.size() + count > exchange.m_request.m_maxAnswerBytes) {
            exchange.m_stop = Stop::TOO_LONG;
            return 0;
        }
        exchange.m_response.m_body.append(data, count);
        return count;
    }

    /// Gets every header line of every answer, a redirect's too, and ends the exchange at the headers of the answer
    /// that counts where its body is not to be read.
    static size_t ReceiveHeader(char* data, size_t /*itemSize*/, size_t count, void* context) {
        auto& exchange = *static_cast<Exchange*>(context);
        const std::string_view line(data, count);
        const auto named = [&](std::string_view name) { return curl_strnequal(data, name.data(), name.size()); };
        if (line.starts_with("HTTP/")) {
            exchange.m_declared = 0;
            exchange.m_redirect = false;
        } else if (named("content-length:")) {
            const std::string_view value = line.substr(std::min(line.find_first_not_of(" \t", 15), line.size()));
            std::from_chars(value.data(), value.data() + value.size(), exchange.m_declared);
        } else if (named("location:")) {
            exchange.m_redirect = exchange.Follows();
        } else if (line == "\r\n" || line == "\n") {
            exchange.m_stop = exchange.StopAtHeaders();
        }
        return exchange.m_stop == Stop::NONE ? count : 0;
    }

    /// Redirects are followed for a GET only.
    bool Follows() const { return m_request.m_method == "GET"; }
    /// Why the answer whose headers have just ended is not to be read.
    Stop StopAtHeaders() const;

    HttpRequest m_request;
    HttpResponse m_response;
    HttpClient::Callback m_done;
    CURLM* m_multi = nullptr;
    CURL* m_easy = nullptr;
    curl_slist* m_headers = nullptr;
    bool m_ended = false;
    /// Of the answer whose headers are coming: the length it declares, and whether it redirects elsewhere.
    uint64_t m_declared = 0;
    bool m_redirect = false;
    Stop m_stop = Stop::NONE;
};

Exchange::Stop Exchange::StopAtHeaders() const {
    long status = 0;
    curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    // An interim answer, or a redirect that is followed, says nothing of the answer that counts.
    if (status < 200 || (m_redirect && status >= 300 && status < 400)) return Stop::NONE;
    if (status >= 400 && !m_request.m_errorBody) return Stop::ERROR_STATUS;
    return m_declared > m_request.m_maxAnswerBytes ? Stop::TOO_LONG : Stop::NONE;
}

void Exchange::Begin(CURLM* multi, const std::string& caFile) {
    m_easy = curl_easy_init();
    for (const std::string& header : m_request.m_headers) m_headers = curl_slist_append(m_headers, header.c_str());
    m_headers = curl_slist_append(m_headers, "Expect:");
    curl_easy_setopt(m_easy, CURLOPT_URL, m_request.m_url.c_str());
    curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headers);
    curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
    // Quitting must not wait for a name look-up.
    curl_easy_setopt(m_easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(m_easy, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_SECONDS);
    curl_easy_setopt(m_easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_easy, CURLOPT_LOW_SPEED_TIME, STALL_SECONDS);
    // An answer that declares a longer body fails before its body is read; `Receive` stops one that does not. The
    // client's own limit would apply to the length that a redirect declares too, though that body is not kept.
    curl_easy_setopt(m_easy, CURLOPT_HEADERFUNCTION, &Exchange::ReceiveHeader);
    curl_easy_setopt(m_easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &Exchange::Receive);
    curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_easy, CURLOPT_PRIVATE, this);
    if (!caFile.empty()) {
        curl_easy_setopt(m_easy, CURLOPT_CAINFO, caFile.c_str());
        curl_easy_setopt(m_easy, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    if (Follows()) {
        curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(m_easy, CURLOPT_MAXREDIRS, 5L);
        if (m_request.m_url.starts_with("https:")) curl_easy_setopt(m_easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    } else {
        curl_easy_setopt(m_easy, CURLOPT_CUSTOMREQUEST, m_request.m_method.c_str());
        curl_easy_setopt(m_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.m_body.size()));
        curl_easy_setopt(m_easy, CURLOPT_POSTFIELDS, m_request.m_body.data());
    }
    m_multi = multi;
    curl_multi_add_handle(multi, m_easy);
}

void Exchange::End(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    if (m_stop == Stop::TOO_LONG) {
        Fail("The answer is too long");
        m_response.m_tooLong = status < 400;
        return;
    }
    if (m_stop == Stop::ERROR_STATUS) result = CURLE_OK;
    if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
    m_response.m_status = static_cast<int>(status);
    if (status >= 400) m_response.m_error = fmt::format("HTTP status {}", status);
    m_ended = true;
}

bool HasHost(std::string_view url) {
    const size_t separator = url.find("://");
    if (separator == std::string_view::npos) return false;
    url.remove_prefix(separator + 3);
    return !url.empty() && url.find_first_of(":/?#") != 0;
}

} // namespace

struct HttpClient::State {
    std::string m_caFile;
    CURLM* m_multi = curl_multi_init();
    std::map<Id, Exchange> m_exchanges;
    Id m_lastId = 0;
};

HttpClient::HttpClient(std::string caFile) : m_state(std::make_unique<State>()) {
    m_state->m_caFile = std::move(caFile);
}

HttpClient::~HttpClient() {
    m_state->m_exchanges.clear();
    curl_multi_cleanup(m_state->m_multi);
}

HttpClient::Id HttpClient::Send(HttpRequest request, Callback done) {
    Exchange& exchange = m_state->m_exchanges[++m_state->m_lastId];
    exchange.m_request = std::move(request);
    exchange.m_done = std::move(done);
    if (!m_online) {
        exchange.Fail("No internet connection");
    } else if (!HasHost(exchange.m_request.m_url)) {
        exchange.Fail("No host is set");
    } else {
        exchange.Begin(m_state->m_multi, m_state->m_caFile);
    }
    return m_state->m_lastId;
}

void HttpClient::Cancel(Id id) {
    m_state->m_exchanges.erase(id);
}

std::optional<float> HttpClient::Progress(Id id) const {
    const auto found = m_state->m_exchanges.find(id);
    if (found == m_state->m_exchanges.end()) return std::nullopt;
    const Exchange& exchange = found->second;
    curl_off_t total = 0;
    if (exchange.m_easy) curl_easy_getinfo(exchange.m_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    if (total <= 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(exchange.m_response.m_body.size()) / static_cast<float>(total));
}

void HttpClient::Transfer() {
    if (!IsBusy()) return;
    int count = 0;
    curl_multi_perform(m_state->m_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(m_state->m_multi, &count)) {
        Exchange* exchange = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
        exchange->End(message->data.result);
        if (exchange->m_request.m_ended) exchange->m_request.m_ended(exchange->m_response.m_status);
    }
}

void HttpClient::Poll() {
    Transfer();
    // A callback may send and cancel, so each ended exchange is looked up afresh.
    std::vector<Id> ended;
    for (const auto& [id, exchange] : m_state->m_exchanges) {
        if (exchange.m_ended) ended.push_back(id);
    }
    for (const Id id : ended) {
        const auto node = m_state->m_exchanges.extract(id);
        if (node && node.mapped().m_done) node.mapped().m_done(std::move(node.mapped().m_response));
    }
}

bool HttpClient::IsBusy() const {
    return std::ranges::any_of(m_state->m_exchanges, [](const auto& entry) { return !entry.second.m_ended; });
}

std::string EscapeUrl(std::string_view text) {
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    return escaped ? escaped.get() : "";
}

} // namespace platform
