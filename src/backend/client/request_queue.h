#pragma once

#include "backend/client/request.h"
#include "engine/scene/routine.h"

namespace VXServer {

enum class QueueStatus { NEW_REQUEST, IN_PROGRESS, CANCELED, TIMEOUT, ERROR, REPEAT, FINISHED, REFRESH };

/// One caller's interest in a queued request. Any callback may be empty.
struct QueueCallbacks {
    ResponseCallback m_finished;
    ErrorCallback m_error;
    /// Gets a stale cached answer before the request is sent.
    ResponseCallback m_cache;
    std::string m_group;
};

struct QueueItem {
    bool WaitsToBeSent() const;
    /// Waits to be sent or for its answer.
    bool IsActive() const { return WaitsToBeSent() || m_status == QueueStatus::IN_PROGRESS; }
    /// Ends the item with that status and tells every caller.
    void Fail(const json::Table& error, QueueStatus status = QueueStatus::ERROR);

    QueueStatus m_status = QueueStatus::NEW_REQUEST;
    /// Without the query until the item is sent.
    std::string m_uri;
    Request m_request;
    /// Seconds; 0 or less is none.
    float m_responseTimeout = -1;
    /// A cached answer younger than this many ms takes the place of a send.
    int64_t m_cacheTimeout = 0;
    /// Every caller that waits for this item, in the order they came.
    std::vector<QueueCallbacks> m_callbacks;
    std::string m_cacheKey;
    /// The item is cancelled when its last caller drops out.
    bool m_ditchRequestIfCanceled = false;
    /// The cache files may hold the request, so they are written again once its final answer is in.
    bool m_heldOnDisk = false;
    /// The back end has judged the request, with a success or with an error that is neither a server fault nor a
    /// status that repeats or holds the request: no later start may send it again.
    bool m_hasFinalAnswer = false;
    engine::RoutineHandle m_timeoutRoutine;
};

json::Table ErrorTable(int code, json::Value status);

/// Calls the callback when there is one. A failure in it is logged and costs no other caller its answer.
void Deliver(const ResponseCallback& callback, const Answer& answer);

/// The requests under way, in the order they came, one for each queue key.
class RequestQueue {
public:
    using Items = std::vector<std::shared_ptr<QueueItem>>;

    /// Hands the item's callers to the active item of its key; without one, the item takes the key.
    void Add(std::shared_ptr<QueueItem> item);
    bool KeyExistsAndIsActive(const std::string& key) const;
    const Items& GetItems() const { return m_items; }
    /// Drops the ended items, but only once all have ended.
    void EmptyIfIdle();

    /// Drops every caller of the key's active item.
    void UnqueueRequest(const std::string& key);
    /// Drops the group's callers from every item.
    void CancelGroupRequest(const std::string& groupId);
    void MarkRequestAsTrashable(const std::string& key, bool ditch);
    /// For a request that the cache files gave back: the key's active item is held there.
    void MarkHeldOnDisk(const std::string& key);

private:
    QueueItem* Find(const std::string& key) const;

    Items m_items;
};

} // namespace VXServer
