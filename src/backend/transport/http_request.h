#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/value.h"

namespace HTTP {

/// Names are kept lower-cased and trimmed, values trimmed.
class Headers {
public:
    void AddHeader(std::string_view name, std::string_view value);
    void SetHeader(std::string_view name, std::string_view value);
    /// The name's first value, or empty text.
    std::string GetHeader(std::string_view name) const;
    std::vector<std::string>& GetHeaders(std::string_view name);
    /// One "name: value" line for each value.
    std::vector<std::string> GetHeaders() const;

private:
    std::map<std::string, std::vector<std::string>> m_headers;
};

struct Response : Headers {
    /// 0 when no HTTP answer came.
    int m_status = 0;
    /// The error's text, or "OK".
    std::string m_message;
    std::string m_text;
};

/// One exchange with the back end.
class Request : public Headers {
public:
    using Callback = std::function<void(Request&)>;

    Request(std::string method, std::string uri);
    /// `payload`, which must be writable as JSON, becomes the body.
    Request(std::string method, std::string uri, const json::Table& payload);

    /// Hands the request over. `completedCallback` gets it back with its response, on a later frame; `ended` gets
    /// the HTTP status as soon as the answer is in, even while the app is paused.
    void Send(Callback completedCallback, std::function<void(int status)> ended = {}) &&;

    std::string m_method;
    std::string m_uri;
    std::optional<std::string> m_bodyRaw;
    Response m_response;
    Callback m_completedCallback;
};

} // namespace HTTP
