#pragma once

#include "backend/cache/response_object_handler.h"

namespace VXMarket {

/// The player's bank or inventory, read from its last answer. It always gives the cache's newest copy.
template <class Document>
class PlayerDocument {
public:
    void Keep(VXServer::ResponseObjectHandler& answer) { m_answer = answer.shared_from_this(); }
    bool HasAnswer() const { return m_answer != nullptr; }

    std::shared_ptr<Document> Get() const {
        if (!m_answer) return nullptr;
        const auto hit = m_answer->GetHitFromIndex<Document>(0);
        return hit ? hit : m_answer->GetHelperObject<Document>();
    }

    /// 0 with no document, and for a code that it does not list.
    int Balance(const std::string& code) const {
        const auto document = Get();
        return document && document->balances.contains(code) ? document->balances.at(code) : 0;
    }

private:
    std::shared_ptr<VXServer::ResponseObjectHandler> m_answer;
};

} // namespace VXMarket
