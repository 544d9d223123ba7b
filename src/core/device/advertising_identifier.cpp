/*
 * Reads the advertising id inside a coroutine and passes the answer on after a one-frame wait;
 * with no RoutineRunner, nothing is read and the callback never runs.
 */
#include "core/device/advertising_identifier.h"

#include "core/behaviour/routine_runner.h"
#include "platform/phone.h"

namespace VXCore {
namespace {

engine::Routine Answer(AdvertisingIdentifierCallback callback) {
    const auto answer = platform::phone::ReadAdvertisingId();
    co_await engine::NextFrame();
    callback(answer.m_id, answer.m_trackingEnabled, answer.m_error);
}

} // namespace

void RequestAdvertisingIdentifier(AdvertisingIdentifierCallback callback) {
    if (auto* runner = RoutineRunner::Instance()) runner->Run(Answer(std::move(callback)));
}

} // namespace VXCore
