/*
 * Queues calls in a bounded buffer until `Take` moves them out, so each is handed over at most
 * once.
 */
#include "platform/call_log.h"

namespace platform {

void CallLog::Record(std::string service, std::string call, std::vector<std::string> args, SdkParameters parameters) {
    constexpr size_t CAPACITY = 10000;
    // When the queue is full, the oldest call makes room.
    if (m_calls.size() == CAPACITY) m_calls.pop_front();
    m_calls.push_back({std::move(service), std::move(call), std::move(args), std::move(parameters)});
}

std::vector<Call> CallLog::Take() {
    std::vector<Call> calls(std::make_move_iterator(m_calls.begin()), std::make_move_iterator(m_calls.end()));
    m_calls.clear();
    return calls;
}

} // namespace platform
