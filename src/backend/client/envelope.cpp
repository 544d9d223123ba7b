#include "backend/client/envelope.h"

#include "backend/client/request_queue.h"
#include "backend/client/status_codes.h"
#include "core/json/json.h"

namespace VXServer {
namespace {

int CodeOf(const json::Value& value) {
    return value.Is<int32_t>() ? *value.As<int32_t>() : StatusCodes::NO_CODE_RETURNED;
}

json::Table Malformed() {
    return ErrorTable(StatusCodes::NO_CODE_RETURNED, "Malformed answer");
}

Envelope OpenResponse(json::Table& inner) {
    Envelope envelope{.m_time = inner.At("time").Integer()};
    json::Value resources = std::move(inner["resources"]);
    const json::Value& status = inner.At("status");
    const json::Value& extraData = resources.At("extra_data");
    const int code = CodeOf(status.At("code"));

    if (!StatusCodes::CheckStatusCodeSuccess(code)) {
        envelope.m_error = ErrorTable(code, status.At("message"));
        if (resources.Is<json::Table>()) envelope.m_error->Set("resources", std::move(resources));
        envelope.m_silent = code == StatusCodes::NOTHING;
    } else if (resources.Is<json::Table>() && (extraData.IsNull() || extraData.Is<json::Table>())) {
        envelope.m_resources = std::move(*resources.As<json::Table>());
    } else {
        envelope.m_error = Malformed();
    }
    return envelope;
}

} // namespace

Envelope Envelope::Open(const HTTP::Response& response) {
    const json::Value body = JSON::JsonDecode(response.m_text);
    if (!body.Is<json::Table>()) return {.m_error = ErrorTable(response.m_status, response.m_message)};
    if (body.TableOrEmpty().Contains("message")) {
        return {.m_error = ErrorTable(CodeOf(body.At("status")), body.At("message"))};
    }
    json::Value inner = JSON::JsonDecode(body.At("response").TextOrEmpty());
    if (!inner.Is<json::Table>()) return {.m_error = Malformed()};
    return OpenResponse(*inner.As<json::Table>());
}

} // namespace VXServer
