#pragma once

#include "backend/documents/gdpr_consent_record.h"
#include "backend/requests/base_server.h"

namespace VXServer {

namespace GDPR {

struct GDPROptions : BaseOptions {
    explicit GDPROptions(std::vector<GDPRConsentRecord::Element> consentList) : m_consentList(std::move(consentList)) {}
    void UpdateArgs(json::Table& args) const override;

    std::vector<GDPRConsentRecord::Element> m_consentList;
};

void Update(const GDPROptions& options, ErrorCallback error, ResponseCallback success, ResponseCallback cache = {});

} // namespace GDPR

/// Tells the back end of the player's consent. `time` is the device's, in ms since the Unix epoch.
class GDPRServer : public BaseServer {
public:
    GDPRServer() : BaseServer("VXServer.Requests.GDPRServer") {}

    void UpdateGDPRAgreed(const std::string& version, bool agreed, int64_t time);
    void UpdatePrivacyPolicyAgreed(const std::string& version, bool agreed, int64_t time) {
        UpdateGDPRAgreed(version, agreed, time);
    }
};

} // namespace VXServer
