/*
 * Takes a request from its caller to the network. `QueueRequest` tries the cache first and queues
 * what still needs an answer; a ticker then walks the queue and sends the waiting items. An answer
 * goes on to `ProcessResponseRecieved`, unless the item's timeout has ended it before. Items are
 * shared between the queue, the timeout routine and the send callbacks, and their status decides
 * who may still act on them.
 */
#include "backend/cache/response_object_handler.h"
#include "backend/client/payload.h"
#include "backend/client/server.h"
#include "core/behaviour/routine_runner.h"
#include "platform/log.h"

namespace VXServer {
namespace {

constexpr float TICK_SECONDS = 0.5f;

} // namespace

std::string Server::QueueRequest(Request request, std::string groupId, ErrorCallback errorCallback,
                                 ResponseCallback finishedCallback, ResponseCallback cacheCallback,
                                 int64_t cacheTimeout, float responseTimeout) {
    request.m_utcOffset = m_clock.Offset();
    // Read before the request is moved into the item below.
    const bool mayBeQueued = request.m_forceDoRequest || m_authDetails.HasPlayer();
    const auto item = std::make_shared<QueueItem>();
    item->m_uri = CreateAuthURLPrefix(m_environment.BaseURI(), request);
    item->m_request = std::move(request);
    item->m_cacheTimeout = cacheTimeout;
    item->m_responseTimeout = responseTimeout;
    item->m_callbacks.push_back(
        {std::move(finishedCallback), std::move(errorCallback), std::move(cacheCallback), std::move(groupId)});

    const auto key = CreateQueueKey(*item);
    if (!key) {
        item->Fail(ErrorTable(NO_CODE_RETURNED, "The arguments cannot be written"));
        return "";
    }
    item->m_cacheKey = *key;
    // The cache is asked first, so a request that may not be queued can still get a cached answer.
    // A queued item is not sent here but by the next queue pass.
    if (!AnswerFromCache(*item) && mayBeQueued && !IsFrozenFor(item->m_request)) m_requestQueue.Add(item);
    return *key;
}

bool Server::AnswerFromCache(const QueueItem& item) {
    const Answer answer = m_serverCache.GetCachedObjectHandler(item);
    if (!answer) return false;
    answer->SetWriteToDisk(item.m_request.m_cacheToDisk);

    // An answer from the future only shows that a clock was moved.
    const int64_t now = m_clock.Now();
    // With `now` at 10000 and a timeout of 3000, an answer made at 8000 is fresh, but one made at
    // 7000 or 10001 is not. A timeout of 0 makes nothing fresh.
    const bool isFresh = answer->GetCreationTime() <= now && answer->GetCreationTime() > now - item.m_cacheTimeout;
    const QueueCallbacks& caller = item.m_callbacks.front();
    // While requests are frozen no send follows, so a stale answer has to finish the request too.
    if (isFresh || IsFrozenFor(item.m_request)) {
        if (caller.m_finished) caller.m_finished(*answer);
        return true;
    }
    Deliver(caller.m_cache, answer);
    return false;
}

bool Server::IsFrozenFor(const Request& request) const {
    return GetRequestsFrozen() && !request.m_ignoreFrozenRequestsFlag;
}

engine::Routine Server::QueueTicker() {
    while (true) {
        co_await engine::RealSeconds(TICK_SECONDS);
        FlushQueue();
    }
}

void Server::FlushQueue() {
    if (!m_queuePaused) CheckQueue();
}

void Server::CheckQueue() {
    for (const Item& item : m_requestQueue.GetItems()) {
        if (!item->WaitsToBeSent()) continue;
        const QueueStatus status = item->m_status;
        try {
            AuthRequest(item);
        } catch (const std::exception& failure) {
            // The item stays sendable, so the next pass tries it again; the rest of this pass goes on.
            item->m_timeoutRoutine.Stop();
            // `AuthRequest` may have set IN_PROGRESS before it failed. Left like that, the item
            // would wait for an answer that never comes.
            item->m_status = status;
            platform::LogWarning("a back-end request could not be sent: {}", failure.what());
        }
    }
    // Comes after the loop because it may empty the list that the loop walks.
    m_requestQueue.EmptyIfIdle();
}

void Server::AuthRequest(const Item& item) {
    // Built at send time with the current base URI, so an item queued or repeated across a
    // redirect goes to the new environment.
    HTTP::Request exchange = CreateExchange(m_authDetails, item->m_request, m_environment.BaseURI());
    item->m_uri = exchange.m_uri;
    item->m_status = QueueStatus::IN_PROGRESS;
    if (item->m_responseTimeout > 0)
        item->m_timeoutRoutine = VXCore::RoutineRunner::Instance()->Run(TimeoutRequest(item));
    const auto completed = [this, item](HTTP::Request& exchanged) {
        const auto response = std::make_shared<HTTP::Response>(std::move(exchanged.m_response));
        VXCore::RoutineRunner::Instance()->Run(ProcessResponseRecieved(response, item));
    };
    // The status callback settles the item on arrival; the other one starts the routine that
    // decodes and delivers the answer. Both hold the item, so it outlives its place in the queue.
    std::move(exchange).Send(engine::WhileAlive(*this, completed),
                             engine::WhileAlive(*this, [this, item](int status) { SettleOnArrival(*item, status); }));
}

engine::Routine Server::TimeoutRequest(Item item) {
    co_await engine::RealSeconds(item->m_responseTimeout);
    // An answer that comes first stops this routine. One that comes later finds the item no longer
    // active and is dropped.
    item->Fail(ErrorTable(REQUEST_TIMEOUT, "Max specified timeout reached"), QueueStatus::TIMEOUT);
}

} // namespace VXServer
