#include "backend/cache/response_object_handler.h"
#include "backend/client/envelope.h"
#include "backend/client/server.h"
#include "core/behaviour/routine_runner.h"
#include "core/ui/pop_up_base.h"
#include "core/utils/wait_for_threaded_task.h"

namespace VXServer {
namespace {

constexpr float PROCESSING_PAUSE_SECONDS = 30;
/// The statuses that `CheckServerKnownErrors` handles, after which a request is sent again or waits.
constexpr int KNOWN_ERRORS[] = {
    StatusCodes::PROCESSING,        StatusCodes::LIVE_REDIRECT_ERROR,     StatusCodes::VERSION_ERROR,
    StatusCodes::MAINTENANCE_ERROR, StatusCodes::SOFT_SERVER_MAINTENANCE, StatusCodes::LOCKED};

} // namespace

void Server::SettleOnArrival(QueueItem& item, int status) {
    // No answer, a server fault and the statuses that make the queue repeat or wait leave open whether the back end
    // took the request in, also when a paused queue no longer acts on them.
    const bool held = std::ranges::find(KNOWN_ERRORS, status) != std::end(KNOWN_ERRORS);
    if (status <= 0 || status >= 500 || held) return;
    item.m_hasFinalAnswer = true;
    if (item.m_heldOnDisk) m_cacheStorage.WriteOutCacheSoon();
}

engine::Routine Server::ProcessResponseRecieved(std::shared_ptr<const HTTP::Response> response, Item item) {
    item->m_timeoutRoutine.Stop();
    if (!item->IsActive()) co_return;
    if (!m_queuePaused && CheckServerKnownErrors(response->m_status, *item)) co_return;

    const auto envelope = std::make_shared<Envelope>(Envelope{.m_error = ErrorTable(NO_CODE_RETURNED, "Not decoded")});
    const engine::Action decode = [envelope, response] { *envelope = Envelope::Open(*response); };
    if (response->m_text.empty()) {
        // Offline, every request ends here; that is not worth a thread.
        decode();
    } else {
        const VXCore::WaitForThreadedTask task(decode);
        co_await task.Wait();
    }
    if (item->IsActive()) ProcessEnvelope(std::move(*envelope), *item);
}

bool Server::CheckServerKnownErrors(int status, QueueItem& item) {
    switch (status) {
        case PROCESSING:
            ProcessProcessing();
            RetryQueueItem(item);
            return true;
        case LIVE_REDIRECT_ERROR:
            ProcessRedirect();
            RetryQueueItem(item);
            return true;
        // Nothing ends the pauses below: they last for the rest of the run.
        case VERSION_ERROR: ProcessUpdateAvailable(); return true;
        case MAINTENANCE_ERROR:
        case SOFT_SERVER_MAINTENANCE:
            PauseQueue();
            RetryQueueItem(item);
            return true;
        case LOCKED: PauseQueue(); return true;
        default: return false;
    }
}

void Server::RetryQueueItem(QueueItem& item) {
    item.m_status = QueueStatus::REPEAT;
}

void Server::ProcessProcessing() {
    PauseQueue();
    VXCore::RoutineRunner::Instance()->Run(ProcessingPauseTicker());
}

engine::Routine Server::ProcessingPauseTicker() {
    co_await engine::RealSeconds(PROCESSING_PAUSE_SECONDS);
    UnPauseQueue();
}

void Server::ProcessRedirect() {
    m_environment.StepDown();
    UnPauseQueue();
}

void Server::ProcessUpdateAvailable() {
    PauseQueue();
    if (m_delegate) VXCore::PopUpBase::ShowPopup<VXCore::PopUpBase>(m_delegate->GetForceUpgradePopUp());
}

bool Server::ShouldFreezeRequests(const json::Value& extraData) {
    m_authDetails.m_freezeRequests = extraData.TableOrEmpty().Contains("freeze_requests");
    return m_authDetails.m_freezeRequests;
}

void Server::ProcessEnvelope(Envelope envelope, QueueItem& item) {
    if (envelope.m_time) m_clock.Follow(*envelope.m_time);
    if (envelope.m_silent) item.m_callbacks.clear();
    if (envelope.m_error) return item.Fail(*envelope.m_error);

    const Request& request = item.m_request;
    item.m_status = QueueStatus::FINISHED;
    if (ShouldFreezeRequests(envelope.m_resources.At("extra_data")) && !request.m_ignoreFrozenRequestsFlag) return;
    // An answer that must be usable is tried out in a cache of its own first, where a bad one can replace nothing.
    ServerCache scratch(m_clock);
    std::optional<ResponseObjectHandler> tried;
    if (request.m_isUsable) {
        tried.emplace(std::move(envelope.m_resources), scratch);
        if (!request.m_isUsable(*tried)) {
            return item.Fail(ErrorTable(NO_CODE_RETURNED, "The answer holds nothing usable"));
        }
    }
    const Answer answer = tried ? m_serverCache.CreateObjectHandler(*tried, item)
                                : m_serverCache.CreateObjectHandler(std::move(envelope.m_resources), item);
    for (const QueueCallbacks& caller : std::vector(item.m_callbacks)) Deliver(caller.m_finished, answer);
}

} // namespace VXServer
