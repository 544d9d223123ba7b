/*
 * Offers a payout as it stands, or doubled or tripled for watching a video. `Config` stores the
 * terms and starts two timers: one chooses and shows the video button, the other reveals the
 * collect button. The first accepted press locks out the rest until the next `Config`, tells the
 * owner, and then reports success, at once for collecting or through the ad's callback. A saved
 * count per earnings type of how often doubling was passed over decides between double and triple.
 */
#include "game/widgets/video_earnings_buttons.h"

#include "core/audio/audio_sound_list.h"
#include "core/events/ad_events.h"
#include "core/facade/vexlin.h"
#include "core/utils/time_utils.h"
#include "game/save/game_buckets.h"

namespace {

using Type = VideoEarningsButtons::ButtonTypePressed;
constexpr auto IGNORE_COUNT = BucketGameplaySubmodule::DOUBLE_BUTTON_IGNORE_COUNT;

} // namespace

void VideoEarningsButtons::OnCreate() {
    // Shows the offer again when an ad becomes available. Before the delay is over no type has
    // been chosen, and the call does nothing.
    VXAds::AdEvents::RewardAdAvailability.Subscribe(*this, [this](bool available) {
        if (available) ShowVideoOnOffer();
    });
}

void VideoEarningsButtons::Config(int64_t amount, const VXGameSettings::VideoRewardButtonSettings& settings,
                                  ClickCallback onButtonClicked, SuccessCallback onVideoSuccess, bool forceTriple,
                                  engine::Action onAdFailed, float claimDelayOverrideSeconds) {
    m_amount = amount;
    m_settings = settings;
    m_onButtonClicked = std::move(onButtonClicked);
    m_videoSuccess = std::move(onVideoSuccess);
    m_onAdFailed = std::move(onAdFailed);
    // Clearing the press lets the buttons work again; clearing the offer keeps an early ad event
    // from showing the previous one.
    m_rewardPressed = m_videoRewardTryingToShow = Type::NONE;

    // Ends the timers of an earlier `Config`, which could otherwise show buttons ahead of the new
    // delays.
    StopAllRoutines();
    // Only whole seconds of this delay count.
    Run(OfferVideoAfter(VXCore::TimeUtils::WholeSeconds(settings.doubleTripleButtonDelayTime), forceTriple));
    // An override of 0 or less means the delay from the settings.
    Run(ShowCollectAfter(claimDelayOverrideSeconds > 0 ? claimDelayOverrideSeconds : settings.collectButtonDelayTime));
    m_collectButton.SetButtonText(AmountText("Generic.CollectButton"));
}

engine::Routine VideoEarningsButtons::OfferVideoAfter(float seconds, bool forceTriple) {
    m_doubleButton.SetActive(false);
    m_tripleButton.SetActive(false);
    co_await engine::Seconds(seconds);
    // The count is read after the wait. With a target of 3, counts 0 to 2 offer double and 3
    // offers triple.
    const bool triple = forceTriple || GetNumberOfTimesIgnoredDouble() >= m_settings.ignoreDoubleTargetShowTriple;
    m_videoRewardTryingToShow = triple ? Type::TRIPLE : Type::DOUBLE;
    ShowVideoOnOffer();
}

engine::Routine VideoEarningsButtons::ShowCollectAfter(float seconds) {
    co_await engine::Seconds(seconds);
    m_collectButton.SetActive(true);
}

void VideoEarningsButtons::ShowVideoOnOffer() {
    if (m_videoRewardTryingToShow == Type::NONE) return;
    const bool triple = m_videoRewardTryingToShow == Type::TRIPLE;
    (triple ? m_doubleButton : m_tripleButton).SetActive(false);
    const ButtonConfig& button = triple ? m_tripleButton : m_doubleButton;
    button.SetActive(true);
    button.SetButtonText(AmountText(triple ? "Generic.TripleButton" : "Generic.DoubleButton"));
    button.SetButtonInteractable(true);
}

std::string VideoEarningsButtons::AmountText(const std::string& key) const {
    // Plain digits, like the results screen's amount; the offline pop-up groups only its own amount.
    return Vexlin::GetLocalisedText(key, m_amount);
}

std::string VideoEarningsButtons::Location(Type type) const {
    return type == Type::TRIPLE ? m_settings.adLocationTriple : m_settings.adLocationDouble;
}

bool VideoEarningsButtons::CheckVideo(Type type) const {
    if (!HasInternetConnection()) {
        Vexlin::ShowPopUpInfo();
        return false;
    }
    if (CanShowReardAd(Location(type))) return true;
    Vexlin::ShowPopUpInfo({}, Vexlin::GetLocalisedText("PopupNoConnection.NoAdToShow"));
    return false;
}

void VideoEarningsButtons::OnVideoPressed(Type type) {
    // The press is tested first, so a second tap brings up no pop-up. A failed check records
    // nothing, and the player can still collect or try again.
    if (!HasBeenPressed() && CheckVideo(type)) OnButtonPressed(type);
}

void VideoEarningsButtons::OnButtonPressed(Type type) {
    if (HasBeenPressed()) return;
    // Set before the owner is told, so a press made from inside its callback is ignored.
    m_rewardPressed = type;

    // The owner moves on at the press, so a video ends long after this component.
    const bool resetsCount = m_videoRewardTryingToShow == Type::TRIPLE && m_settings.resetDoubleIgnoreCount;
    // Holds copies and no `this`, so it can run after the component is gone.
    const engine::Action succeed = [type, resetsCount, key = m_settings.earningsType, success = m_videoSuccess] {
        // Collecting counts as passing over the double: a count of 2 becomes 3. If triple was on
        // offer and the settings ask for a reset, the next line takes it to 0 instead.
        if (type != Type::DOUBLE) Vexlin::IncrementAndSetInt(IGNORE_COUNT, key);
        if (resetsCount) Vexlin::SetInt(IGNORE_COUNT, 0, key);
        if (success) success(type, static_cast<int>(type));
    };

    if (m_onButtonClicked) m_onButtonClicked(type);
    Vexlin::PlayOneShotSFX(Vexlin::Sounds().ButtonPositive);
    // Collecting needs no ad, so it succeeds on the spot.
    if (type == Type::COLLECT) return succeed();
    Vexlin::ShowRewardAd(Location(type), succeed, m_onAdFailed);
    if (type == Type::TRIPLE) ResetIgnoreCount();
}

bool VideoEarningsButtons::HasInternetConnection() {
    return !Vexlin::IsInAirplaneMode();
}

bool VideoEarningsButtons::CanShowReardAd(const std::string& location) {
    return VXCore::Keystone::Instance().Ads().CanShowRewardAd(location);
}

int VideoEarningsButtons::GetNumberOfTimesIgnoredDouble() const {
    // An earnings type with nothing saved counts as 0, so a new player is offered double first
    // unless the target is 0 or less or triple is forced.
    return Vexlin::GetInt(IGNORE_COUNT, 0, m_settings.earningsType);
}

void VideoEarningsButtons::ResetIgnoreCount() const {
    Vexlin::SetInt(IGNORE_COUNT, 0, m_settings.earningsType);
}
