#pragma once

#include <deque>

#include "engine/scene/per_run.h"
#include "engine/ui/text.h"
#include "services/analytics/provider.h"

namespace VXAnalytics {

/// Lists recent analytics on the screen, under an object named "DebugPopupCanvas". A development build may
/// register it; the handler never does.
class AnalyticDebugProvider : public Provider {
public:
    /// Seconds.
    static constexpr double VISIBLE_TIME = 10;

    AnalyticDebugProvider() : Provider("Debug") {}
    ~AnalyticDebugProvider() override { m_expiry.Stop(); }

    static void EnableOnScreenDebug(bool enabled) { *s_onScreen = enabled; }
    void StartSession() override { AddLine("START SESSION"); }
    void FlushSession() override { AddLine("FLUSH SESSION"); }

private:
    struct Line {
        double m_time;
        std::string m_text;
    };

    void LogAdEventInternal(const std::string& eventName) override { AddLine(eventName); }
    void LogEventInternal(const std::string& eventName, const Parameters& parameters) override;
    void LogErrorEventInternal(const std::string& eventName, const std::string& errorDescription) override {
        AddLine("ERROR EVENT: " + eventName + ", " + errorDescription);
    }
    void StartTimedEventInternal(const std::string& eventName, const Parameters& /*parameters*/) override {
        AddLine("START TIMED EVENT: " + eventName);
    }
    void StopTimedEventInternal(const std::string& eventName) override { AddLine("STOP TIMED EVENT: " + eventName); }
    void ProductPurchasedInternal(const PurchaseReport& purchase) override {
        AddLine("Debug Provider - transactionID: " + purchase.m_transactionId);
    }
    void AddLine(std::string text);
    /// Drops the lines that have been up for `VISIBLE_TIME` and shows the rest.
    void Show();
    /// Lines age out while no new one comes, so this keeps showing until the last has gone.
    engine::Routine DropLinesAsTheyAge();

    static inline engine::PerRun<bool> s_onScreen;

    /// Newest first.
    std::deque<Line> m_lines;
    engine::Ref<engine::ui::Text> m_text;
    /// Runs on the text, so it ends with it.
    engine::RoutineHandle m_expiry;
};

} // namespace VXAnalytics
