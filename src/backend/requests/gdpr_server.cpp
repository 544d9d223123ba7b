/*
 * Sends consent records to the back end: the client builds one record, the options write it as a
 * list, and Update queues the request.
 */
#include "backend/requests/gdpr_server.h"

namespace VXServer {

// The base arguments go in as well. consent_list is written even when there are no records.
void GDPR::GDPROptions::UpdateArgs(json::Table& args) const {
    BaseOptions::UpdateArgs(args);
    json::List consents;
    for (GDPRConsentRecord::Element consent : m_consentList) consents.push_back(consent.GenerateHashTable(true));
    args.Set("consent_list", std::move(consents));
}

void GDPR::Update(const GDPROptions& options, ErrorCallback error, ResponseCallback success, ResponseCallback cache) {
    options.Queue({.m_method = "PUT",
                   .m_endpoint = "gdpr",
                   .m_action = "consent",
                   .m_retryRequestFromDisk = true,
                   .m_ignoreFrozenRequestsFlag = true},
                  std::move(error), std::move(success), std::move(cache));
}

void GDPRServer::UpdateGDPRAgreed(const std::string& version, bool agreed, int64_t time) {
    GDPRConsentRecord::Element consent;
    consent.consentID = version;
    consent.status = agreed ? "consented" : "refused";
    consent.deviceTime = time;
    // Both callbacks are empty, so the outcome is not reported, and the request does not depend on
    // this client's lifetime.
    GDPR::Update(GDPR::GDPROptions({consent}), {}, {});
}

} // namespace VXServer
