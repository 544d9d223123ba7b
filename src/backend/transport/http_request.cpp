/*
 * Keeps headers under normalised names and carries a request through the platform's HTTP
 * transport. Send moves the whole request into the completion callback, which fills in the
 * response and enqueues the request on the dispatcher. The dispatcher later runs the caller's
 * callback on a frame.
 */
#include "backend/transport/http_request.h"

#include "backend/transport/response_callback_dispatcher.h"
#include "core/json/json.h"
#include "platform/platform.h"

namespace HTTP {
namespace {

// 16 * 1,048,576 = 16,777,216 bytes, or 16 MiB.
constexpr size_t MAX_ANSWER_BYTES = size_t{16} << 20;

std::string Trimmed(std::string_view text) {
    constexpr auto BLANKS = " \t\r\n";
    const size_t first = text.find_first_not_of(BLANKS);
    // For " a b " first is 1 and the last non-blank is 3, so 3 + 1 - 1 = 3 characters remain: "a
    // b". Blank text returns early, since substr would throw for npos.
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(BLANKS) + 1 - first));
}

// Makes lookups ignore case: " Content-Type " is stored as "content-type". Only ASCII letters
// change, whatever the locale.
std::string StoredName(std::string_view name) {
    std::string stored = Trimmed(name);
    for (char& letter : stored) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return stored;
}

} // namespace

void Headers::AddHeader(std::string_view name, std::string_view value) {
    GetHeaders(name).push_back(Trimmed(value));
}

void Headers::SetHeader(std::string_view name, std::string_view value) {
    GetHeaders(name) = {Trimmed(value)};
}

// Uses find so that a lookup adds no entry. A name may exist with no values, because the non-const
// GetHeaders creates it.
std::string Headers::GetHeader(std::string_view name) const {
    const auto found = m_headers.find(StoredName(name));
    return found == m_headers.end() || found->second.empty() ? "" : found->second.front();
}

// Creates an empty list for an unknown name; such a name yields no line in the overload below.
std::vector<std::string>& Headers::GetHeaders(std::string_view name) {
    return m_headers[StoredName(name)];
}

std::vector<std::string> Headers::GetHeaders() const {
    std::vector<std::string> lines;
    for (const auto& [name, values] : m_headers) {
        for (const std::string& value : values) lines.emplace_back(name).append(": ").append(value);
    }
    return lines;
}

Request::Request(std::string method, std::string uri) : m_method(std::move(method)), m_uri(std::move(uri)) {}

Request::Request(std::string method, std::string uri, const json::Table& payload)
    : Request(std::move(method), std::move(uri)) {
    m_bodyRaw = VXServer::JSON::JsonEncode(payload).value();
    AddHeader("Content-Type", "application/json");
}

void Request::Send(Callback completedCallback, std::function<void(int status)> ended) && {
    m_completedCallback = std::move(completedCallback);
    // Copies the fields out first, since moving *this into the callback below would leave them
    // emptied.
    platform::HttpRequest exchange{m_method,         m_uri,           GetHeaders(), m_bodyRaw.value_or(""),
                                   MAX_ANSWER_BYTES, std::move(ended)};
    // Held as a Ref and tested on completion: if the dispatcher is gone by then, the answer is
    // dropped and the callback does not run.
    const engine::Ref<ResponseCallbackDispatcher> dispatcher = ResponseCallbackDispatcher::Singleton();
    const auto complete = [dispatcher, request = std::move(*this)](platform::HttpResponse answer) mutable {
        request.m_response.m_status = answer.m_status;
        // The text depends on m_error alone, so a 404 with an empty m_error also reads "OK".
        // Callers must check m_status.
        request.m_response.m_message = answer.m_error.empty() ? "OK" : answer.m_error;
        request.m_response.m_text = std::move(answer.m_body);
        if (dispatcher) dispatcher->Enqueue(std::move(request));
    };
    platform::Get().m_http.Send(std::move(exchange), complete);
}

} // namespace HTTP
