/*
 * Translates provider calls into calls on three SDKs: purchases become attribution transactions,
 * level progress and ads become game metrics events, and named events go to the social SDK with
 * their parameters converted. The calls arrive through the base class, which has already applied
 * the sampling lists to named and ad events, but not to purchases or progress. The social SDK
 * reports its start through a callback, so each later call to it first asks whether it is ready.
 */
#include "services/analytics/sdk_providers.h"

#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "core/json/json_serializer.h"
#include "platform/platform.h"
#include "platform/sdks/sdks.h"

namespace VXAnalytics {
namespace {

using platform::GetSdks;
using VXCore::JsonSerializer;

// Throws when the value under the key is not a text, which ends a purchase report before anything
// reaches the SDK.
std::string RequireText(const json::Value& object, const std::string& key) {
    const auto* text = object.At(key).As<std::string>();
    if (!text) throw std::runtime_error("The receipt has no \"" + key + "\"");
    return *text;
}

/// Whether `Variant` has `T` itself among its types.
template <class T, class Variant>
constexpr bool IS_ALTERNATIVE = false;
template <class T, class... Types>
constexpr bool IS_ALTERNATIVE<T, std::variant<Types...>> = (std::is_same_v<T, Types> || ...);

/// Texts, numbers and bools go as they are, each as its own type; the SDK has no null, list or table, so those go
/// as their JSON text.
std::optional<platform::SdkValue> ForSdk(const json::Value& value) {
    return std::visit(
        [&]<class T>(const T& content) -> std::optional<platform::SdkValue> {
            // The exact type is tested and then named in the construction, because leaving the
            // choice to the variant could convert a value into another of its types.
            if constexpr (IS_ALTERNATIVE<T, platform::SdkValue>) {
                return platform::SdkValue(std::in_place_type<T>, content);
            } else {
                return JsonSerializer::JsonEncode(value);
            }
        },
        value.Content());
}

/// Empty when there are none, or when one of them cannot be written.
platform::SocialSdk::Parameters ForSdk(const Parameters& parameters) {
    platform::SocialSdk::Parameters values;
    for (const auto& [name, value] : parameters.value_or(json::Table())) {
        auto sdkValue = ForSdk(value);
        // One value that cannot be written gives up the whole set, including those already
        // converted. The event itself still goes out, without parameters.
        if (!sdkValue) return {};
        values.emplace_back(name, std::move(*sdkValue));
    }
    return values;
}

} // namespace

AttributionProvider::AttributionProvider() : Provider("Attribution") {
    GetSdks().m_attribution->Connect(platform::Get().m_config.m_attributionKey);
}

void AttributionProvider::ProductPurchasedInternal(const PurchaseReport& purchase) {
    platform::AttributionSdk::Transaction transaction{.m_productId = purchase.m_storeId,
                                                      .m_currency = purchase.m_isoCurrencyCode,
                                                      .m_unitPrice = purchase.m_localisedPrice};
    // A receipt that is a table holds its payload as JSON within a text, hence the second
    // decoding. The SDK then gets the signed data and its signature, and no transaction id; any
    // other receipt is reported by the transaction id alone.
    if (const json::Value receipt = JsonSerializer::JsonDecode(purchase.m_receipt); receipt.Is<json::Table>()) {
        const json::Value payload = JsonSerializer::JsonDecode(RequireText(receipt, "Payload"));
        transaction.m_receiptData = RequireText(payload, "json");
        transaction.m_signature = RequireText(payload, "signature");
    } else {
        transaction.m_transactionId = purchase.m_transactionId;
    }
    GetSdks().m_attribution->ReportTransaction(transaction);
}

GameMetricsProvider::GameMetricsProvider() : Provider("GameMetrics") {
    GetSdks().m_gameMetrics->Initialise();
}

void GameMetricsProvider::SendProgressionEvent(int levelNumber, int stageNumber, ProgressPhase progressPhase,
                                               ProgressState progressState, int score) {
    using Status = platform::GameMetricsSdk::Status;
    // A state that is neither complete nor fail is reported as a start.
    Status status = Status::START;
    if (progressState == ProgressState::COMPLETE) status = Status::COMPLETE;
    if (progressState == ProgressState::FAIL) status = Status::FAIL;
    // Level 3, stage 2 outside a boss fight gives "Level_3", "Stage_2", "Level_Progress". A score
    // of 0 is still sent, since only -1 stands for none.
    GetSdks().m_gameMetrics->ProgressionEvent(
        status,
        {"Level_" + std::to_string(levelNumber), "Stage_" + std::to_string(stageNumber),
         progressPhase == ProgressPhase::FIGHT_WITH_BOSS ? "Fight_With_Boss" : "Level_Progress"},
        score == -1 ? std::nullopt : std::optional(score));
}

// The sampling lists have judged the event by its own name before this point; the SDK gets one
// shared name for all ads.
void GameMetricsProvider::LogAdEventInternal(const std::string& /*eventName*/) {
    GetSdks().m_gameMetrics->DesignEvent("ad_event");
}

SocialProvider::SocialProvider() : Provider("Social") {
    InitialiseSdk();
}

void SocialProvider::InitialiseSdk() {
    // The callback is static, so it does not depend on a provider still being alive when the SDK
    // answers.
    GetSdks().m_social->Initialise(ActivateApp);
}

void SocialProvider::ActivateApp() {
    if (GetSdks().m_social->IsInitialised()) GetSdks().m_social->ActivateApp();
}

void SocialProvider::LogEventInternal(const std::string& eventName, const Parameters& parameters) {
    if (GetSdks().m_social->IsInitialised()) GetSdks().m_social->LogAppEvent(eventName, ForSdk(parameters));
}

} // namespace VXAnalytics
