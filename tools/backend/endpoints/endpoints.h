#pragma once

#include <span>

#include "backend/store.h"

namespace devserver {

/// What an endpoint works with. One endpoint runs at a time, and the store is saved after it.
struct Context {
    Store& m_store;
    /// This server's name and port, as the client wrote them.
    std::string m_host;
    /// What stood in place of the path's "*".
    std::string m_object;
    Json m_payload;
    Json m_arguments;
    /// The player whose hash was checked; empty for an open endpoint.
    std::string m_playerId;
};

struct Endpoint {
    enum Access { OPEN, SIGNED };

    std::string_view m_method;
    /// May end in "*", which stands for the rest of the path.
    std::string_view m_path;
    Access m_access;
    Reply (*m_answer)(Context&);
};

std::span<const Endpoint> Endpoints();

// players.cpp
Reply CreatePlayer(Context& context);
Reply GetPlayer(Context& context);
Reply UpdatePlayer(Context& context);

// consent.cpp
Reply UpdateConsent(Context& context);

// cross_promotion.cpp
Reply GetCrossPromotion(Context& context);
Reply GetCreative(Context& context);

// analytics.cpp
Reply RecordAnalytics(Context& context);

// store.cpp
Reply GetProducts(Context& context);
Reply GetCurrencies(Context& context);
Reply GetInventoryItems(Context& context);
Reply GetBank(Context& context);
Reply GetInventory(Context& context);
Reply ApplyMutations(Context& context);

// game_documents.cpp
Reply GetSettings(Context& context);
Reply GetLevels(Context& context);

} // namespace devserver
