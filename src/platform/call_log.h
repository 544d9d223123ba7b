#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/sdks/sdk_value.h"

namespace platform {

/// One request to a service that has no counterpart on this machine.
struct Call {
    std::string m_service;
    std::string m_call;
    std::vector<std::string> m_args;
    /// Named values that keep their type, for the calls that take them.
    SdkParameters m_parameters;

    bool operator==(const Call&) const = default;
};

/// What the device and the stand-ins were asked, for the driver and the tests. Keeps only the latest calls.
class CallLog {
public:
    void Record(std::string service, std::string call, std::vector<std::string> args = {},
                SdkParameters parameters = {});
    /// The calls since the last time, oldest first.
    std::vector<Call> Take();

private:
    std::deque<Call> m_calls;
};

} // namespace platform
