#include "backend/client/request_queue.h"

#include <algorithm>

#include "platform/log.h"

namespace VXServer {
namespace {

void CancelIfAbandoned(QueueItem& item) {
    if (item.m_ditchRequestIfCanceled && item.m_callbacks.empty() && item.IsActive()) {
        item.m_status = QueueStatus::CANCELED;
    }
}

} // namespace

bool QueueItem::WaitsToBeSent() const {
    return m_status == QueueStatus::NEW_REQUEST || m_status == QueueStatus::REPEAT || m_status == QueueStatus::REFRESH;
}

void QueueItem::Fail(const json::Table& error, QueueStatus status) {
    m_status = status;
    for (const QueueCallbacks& caller : std::vector(m_callbacks)) {
        if (caller.m_error) caller.m_error(error);
    }
}

json::Table ErrorTable(int code, json::Value status) {
    json::Table error{{"code", code}};
    if (!status.IsNull()) error.Set("status", std::move(status));
    return error;
}

void Deliver(const ResponseCallback& callback, const Answer& answer) {
    try {
        if (callback) callback(*answer);
    } catch (const std::exception& failure) {
        platform::LogWarning("a back-end callback failed: {}", failure.what());
    }
}

QueueItem* RequestQueue::Find(const std::string& key) const {
    const auto found = std::ranges::find(m_items, key, &QueueItem::m_cacheKey);
    return found == m_items.end() ? nullptr : found->get();
}

void RequestQueue::Add(std::shared_ptr<QueueItem> item) {
    const auto held = std::ranges::find(m_items, item->m_cacheKey, &QueueItem::m_cacheKey);
    if (held == m_items.end()) {
        m_items.push_back(std::move(item));
    } else if ((*held)->IsActive()) {
        std::ranges::move(item->m_callbacks, std::back_inserter((*held)->m_callbacks));
    } else {
        *held = std::move(item);
    }
}

bool RequestQueue::KeyExistsAndIsActive(const std::string& key) const {
    const QueueItem* item = Find(key);
    return item && item->IsActive();
}

void RequestQueue::EmptyIfIdle() {
    if (std::ranges::none_of(m_items, &QueueItem::IsActive)) m_items.clear();
}

void RequestQueue::UnqueueRequest(const std::string& key) {
    if (!KeyExistsAndIsActive(key)) return;
    QueueItem& item = *Find(key);
    item.m_callbacks.clear();
    CancelIfAbandoned(item);
}

void RequestQueue::CancelGroupRequest(const std::string& groupId) {
    for (const auto& item : m_items) {
        std::erase_if(item->m_callbacks, [&](const QueueCallbacks& caller) { return caller.m_group == groupId; });
        CancelIfAbandoned(*item);
    }
}

void RequestQueue::MarkRequestAsTrashable(const std::string& key, bool ditch) {
    if (QueueItem* item = Find(key)) item->m_ditchRequestIfCanceled = ditch;
}

void RequestQueue::MarkHeldOnDisk(const std::string& key) {
    if (KeyExistsAndIsActive(key)) Find(key)->m_heldOnDisk = true;
}

} // namespace VXServer
