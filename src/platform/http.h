#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct HttpRequest {
    std::string m_method = "GET";
    std::string m_url;
    /// Whole lines, such as "Content-Type: application/json".
    std::vector<std::string> m_headers;
    std::string m_body;
    /// An answer with a longer body fails; of a redirect chain, only the last answer counts.
    size_t m_maxAnswerBytes = size_t{64} << 20;
    /// Gets the status as soon as the exchange ends, from `Transfer` too, long before `done` while the app is
    /// paused. It may neither send nor cancel.
    std::function<void(int status)> m_ended;
    /// Whether to read the body of an answer whose status is 400 or more. When not, the exchange ends at its headers
    /// and fails with its status, as a download that never uses an error's body wants.
    bool m_errorBody = true;
};

struct HttpResponse {
    /// 0 when no whole answer came.
    int m_status = 0;
    /// Empty unless the exchange failed or its status is 400 or more.
    std::string m_error;
    std::string m_body;
    /// The body was longer than `m_maxAnswerBytes`, as it would be if asked again. Not set when the status was 400 or
    /// more, which is tried again like any error status.
    bool m_tooLong = false;
};

/// Asynchronous HTTP and HTTPS with certificate checks. No call waits for the network.
class HttpClient {
public:
    using Id = uint64_t;
    using Callback = std::function<void(HttpResponse)>;

    /// `caFile`, when not empty, holds the authorities to trust in place of the system's.
    explicit HttpClient(std::string caFile);
    ~HttpClient();

    /// `done` runs from a later `Poll`, never inside this call. While offline, and for a URL with no host,
    /// the exchange fails without touching the network.
    Id Send(HttpRequest request, Callback done);
    /// Ends the exchange; its callback never runs.
    void Cancel(Id id);
    /// The downloaded share of the answer, from 0 to 1; nothing once the exchange has ended.
    std::optional<float> Progress(Id id) const;

    /// Moves the exchanges on, and calls back only the `m_ended` of those that end.
    void Transfer();
    /// Moves the exchanges on and calls back the finished ones. The engine does this each frame.
    void Poll();
    /// Some exchange still waits for the network.
    bool IsBusy() const;

    /// Reachability, as the device reports it.
    bool IsOnline() const { return m_online; }
    void SetOnline(bool online) { m_online = online; }

private:
    struct State;
    std::unique_ptr<State> m_state;
    bool m_online = true;
};

/// Percent-encodes every byte but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

} // namespace platform
