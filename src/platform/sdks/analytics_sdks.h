#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdks/sdk_value.h"

// What the game needs of three analytics SDKs.
namespace platform {

class AttributionSdk {
public:
    struct Transaction {
        std::string m_productId;
        std::string m_currency;
        int m_quantity = 1;
        double m_unitPrice = 0;
        std::optional<std::string> m_transactionId;
        std::optional<std::string> m_receiptData;
        std::optional<std::string> m_signature;
    };

    virtual ~AttributionSdk() = default;
    /// Starts a session and attributes the install.
    virtual void Connect(const std::string& apiKey) = 0;
    virtual void ReportTransaction(const Transaction& transaction) = 0;
};

class GameMetricsSdk {
public:
    enum class Status { START = 1, COMPLETE = 2, FAIL = 3 };

    virtual ~GameMetricsSdk() = default;
    virtual void Initialise() = 0;
    /// `names` go from the widest step to the narrowest.
    virtual void ProgressionEvent(Status status, const std::vector<std::string>& names, std::optional<int> score) = 0;
    virtual void DesignEvent(const std::string& id) = 0;
};

class SocialSdk {
public:
    /// Names, each with its value as the sender gave it.
    using Parameters = SdkParameters;

    virtual ~SocialSdk() = default;
    virtual void Initialise(const std::function<void()>& done) = 0;
    virtual bool IsInitialised() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, const Parameters& parameters) = 0;
};

} // namespace platform
