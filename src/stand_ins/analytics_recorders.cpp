/*
 * Turns the calls to three analytics services into entries of the platform's shared call log. Each
 * service writes under its own channel name, so entries can be told apart. The only state kept is
 * the social recorder's initialised flag.
 */
#include "stand_ins/analytics_recorders.h"

#include <fmt/format.h>

#include "platform/platform.h"

namespace stand_ins {
namespace {

constexpr auto ATTRIBUTION = "attribution";
constexpr auto GAME_METRICS = "game_metrics";
constexpr auto SOCIAL = "social";

platform::CallLog& Calls() {
    return platform::Get().m_calls;
}

} // namespace

void AttributionRecorder::Connect(const std::string& /*apiKey*/) {
    Calls().Record(ATTRIBUTION, "connect");
}

void AttributionRecorder::ReportTransaction(const Transaction& transaction) {
    // A missing transaction ID becomes an empty string, so the later arguments keep their
    // positions. The receipt is reduced to signed, which needs both data and signature, or
    // unsigned.
    Calls().Record(ATTRIBUTION, "transaction",
                   {transaction.m_productId, transaction.m_currency, std::to_string(transaction.m_quantity),
                    fmt::to_string(transaction.m_unitPrice), transaction.m_transactionId.value_or(""),
                    transaction.m_receiptData && transaction.m_signature ? "signed" : "unsigned"});
}

void GameMetricsRecorder::Initialise() {
    Calls().Record(GAME_METRICS, "initialise");
}

void GameMetricsRecorder::ProgressionEvent(Status status, const std::vector<std::string>& names,
                                           std::optional<int> score) {
    // The status comes first, then the names, then the score if there is one: COMPLETE with names
    // a and b and score 300 gives complete, a, b, 300.
    std::vector<std::string> args{status == Status::START ? "start" : status == Status::COMPLETE ? "complete" : "fail"};
    args.insert(args.end(), names.begin(), names.end());
    if (score) args.push_back(std::to_string(*score));
    Calls().Record(GAME_METRICS, "progression", std::move(args));
}

void GameMetricsRecorder::DesignEvent(const std::string& id) {
    Calls().Record(GAME_METRICS, "design", {id});
}

void SocialRecorder::Initialise(const std::function<void()>& done) {
    Calls().Record(SOCIAL, "initialise");
    // Set before the callback, so that code run by done already sees IsInitialised as true. The
    // callback runs within this call.
    m_initialised = true;
    done();
}

void SocialRecorder::ActivateApp() {
    Calls().Record(SOCIAL, "activate_app");
}

void SocialRecorder::LogAppEvent(const std::string& name, const Parameters& parameters) {
    Calls().Record(SOCIAL, "event", {name}, parameters);
}

} // namespace stand_ins
