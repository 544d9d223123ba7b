#pragma once

#include "platform/sdks/analytics_sdks.h"

// The three analytics SDKs, as recorders of what they were told. Keys and receipts stay out of the record.
namespace stand_ins {

class AttributionRecorder : public platform::AttributionSdk {
public:
    void Connect(const std::string& apiKey) override;
    void ReportTransaction(const Transaction& transaction) override;
};

class GameMetricsRecorder : public platform::GameMetricsSdk {
public:
    void Initialise() override;
    void ProgressionEvent(Status status, const std::vector<std::string>& names, std::optional<int> score) override;
    void DesignEvent(const std::string& id) override;
};

class SocialRecorder : public platform::SocialSdk {
public:
    void Initialise(const std::function<void()>& done) override;
    bool IsInitialised() const override { return m_initialised; }
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, const Parameters& parameters) override;

private:
    bool m_initialised = false;
};

} // namespace stand_ins
