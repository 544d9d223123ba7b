#pragma once

#include "core/json/value.h"
#include "engine/scene/ref.h"

namespace VXAnalytics {

/// Keeps batches of events in numbered page files until the back end knows the player.
class AnalyticLocalStorage : public engine::Tracked {
public:
    /// From now on, each settings update tries to send the pages.
    void Init();
    void SaveEvents(const json::List& eventQueue);
    /// Sends and removes every page, once there is a player id.
    void GotUserID();

private:
    void SetNumPages(int numPages);

    int m_numPages = 0;
};

} // namespace VXAnalytics
