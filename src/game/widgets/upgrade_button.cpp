/*
 * Draws one upgrade's price, value and level, and sells it. `OnStart` decides once whether this
 * start screen offers a video instead of the coin price; `UpdateUI` redraws whenever the balance
 * changes or a purchase ends. A press goes to the coin or the video path, and both raise the level
 * through the upgrade manager. Counts saved per upgrade carry over between start screens and
 * decide when the video and the hint arrow appear.
 */
#include "game/widgets/upgrade_button.h"

#include "battle/gameplay_events.h"
#include "core/facade/vexlin.h"
#include "core/stats/use_stats_manager.h"
#include "game/kit/behaviours/life_timers.h"
#include "game/progress/coin_format.h"
#include "game/progress/simple_bank.h"
#include "game/save/game_buckets.h"
#include "game/upgrades/upgrade_manager.h"

namespace {

constexpr float VFX_PRESS_SPAWN_TIME = 1;
constexpr int NEVER = -1;

// Saved for each upgrade. The counts are of start screens.
constexpr auto UNAFFORDABLE_COUNT = BucketGameplaySubmodule::UPGRADE_UNAFFORD_COUNT;
constexpr auto AFFORDABLE_COUNT = BucketGameplaySubmodule::UPGRADE_AFFORD_COUNT;
constexpr auto PURCHASED = BucketGameplaySubmodule::UPGRADE_PURCHASED;

UpgradeManager& Upgrades() {
    return *UpgradeManager::Instance();
}

SimpleBank& Bank() {
    return *SimpleBank::Instance();
}

} // namespace

void UpgradeButton::OnCreate() {
    SimpleBank::MoneyValueChanged.Subscribe(*this, [this](int64_t) { UpdateUI(); });
    GameplayEvents::GameStarted.Subscribe(*this, [this] {
        // Unless the ad is set to persist, an offer that was passed over by starting a game has to
        // be built up again from 0.
        if (OffersVideo() && !Upgrades().GetAdPersists(m_type)) Vexlin::SetInt(UNAFFORDABLE_COUNT, 0, m_type);
    });
}

void UpgradeButton::OnStart() {
    // The member holds the key until here and the text from here on, so this must run once and
    // before `UpdateUI` formats it.
    if (Upgrades().Localised()) m_levelString = Vexlin::GetLocalisedText(m_levelString);
    m_upgradeCost = Upgrades().GetCost(m_type);
    if (Bank().CanAfford(m_upgradeCost)) Vexlin::IncrementAndSetInt(AFFORDABLE_COUNT, m_type);
    if (!Upgrades().GetCostAdLocation(m_type).empty()) SetUpVideoOffer();
    UpdateUI();
}

void UpgradeButton::SetUpVideoOffer() {
    const int plays = VXCore::Keystone::Instance().Core().GetUseStats()->GetNumberOfPlaysThisBoot();
    // Leaves before the count is touched, so start screens seen too early in this boot do not
    // bring the offer nearer.
    if (plays < Upgrades().GetGamesPlayedThisBootForVideoReward(m_type)) return;
    // Being able to pay clears the count, so an offer takes an unbroken run of counted start
    // screens without enough coins.
    if (Bank().CanAfford(m_upgradeCost)) return Vexlin::SetInt(UNAFFORDABLE_COUNT, 0, m_type);
    const int count = Vexlin::IncrementAndSetInt(UNAFFORDABLE_COUNT, m_type);
    const int target = Upgrades().GetCantAffordVideoRewardTarget(m_type);
    // A negative target turns the offer off. With a target of 3, the third counted screen shows
    // it.
    if (target < 0 || count < target) return;
    m_costType = CostType::VIDEO;
    Play(ANIM_VIDEOREWARD);
    // Needed here because `UpdateUI` leaves the button alone while a video is on offer.
    m_button->m_interactable = true;
}

void UpgradeButton::UpdateUI() {
    const int level = Upgrades().GetLevel(m_type);
    m_upgradeCost = Upgrades().GetCost(m_type);
    m_cost->m_text = Upgrades().GetCostFormatted(m_type, level,
                                                 m_costValueFormat.empty() ? GROUPED_BY_THOUSANDS : m_costValueFormat);
    m_name->m_text = Upgrades().GetName(m_type);
    if (m_value) m_value->m_text = Upgrades().GetValueFormatted(m_type);
    // Levels are stored from 0 and shown from 1: level 0 reads "Level 1".
    if (m_level) m_level->m_text = VXCore::FormatText(m_levelString, int64_t{level} + 1);
    if (m_FTUEUpgradeArrow) UpdateHintArrow();

    // The cap comes first, so it overrides a video offer, and it replaces the cost and level texts
    // written above. The next return keeps the video's look and its enabled button from being
    // reset by the balance.
    if (IsAtLevelCap()) return SetMaxLevelVisual();
    if (OffersVideo()) return;
    m_button->m_interactable = Bank().CanAfford(m_upgradeCost);
    SetToDefaultState();
}

void UpgradeButton::UpdateHintArrow() {
    // The balance has to exceed the price: 100 coins against a price of 100 draw no arrow.
    const bool tempting = !IsAtLevelCap() && m_upgradeCost < Bank().Money();
    const int patience = Upgrades().GetAttemptsWhilstAvailableBeforeUpgradeHint(m_type);
    if (tempting && patience != NEVER && Vexlin::GetInt(AFFORDABLE_COUNT, 0, m_type) >= patience) {
        // With a video on offer the arrow is left as it was.
        if (!OffersVideo()) m_FTUEUpgradeArrow->SetActive(true);
    } else {
        // Before patience runs out, or when it is `NEVER`, the arrow only points to an upgrade
        // that has not yet been bought with coins.
        m_FTUEUpgradeArrow->SetActive(tempting && !Vexlin::GetBool(PURCHASED, false, m_type));
    }
}

void UpgradeButton::OnPressed() {
    if (engine::Time().m_real < m_deafUntil) return;
    m_deafUntil = engine::Time().m_real + DOUBLE_TAP_TIME;
    OffersVideo() ? BuyWithVideo() : BuyWithCoins();
}

void UpgradeButton::BuyWithCoins() {
    // The cap is tested first, so that no coins are taken for a level that is not for sale.
    if (IsAtLevelCap() || !Bank().Purchase(m_upgradeCost)) {
        m_button->m_interactable = false;
        return;
    }
    Vexlin::SetInt(AFFORDABLE_COUNT, 0, m_type);
    SpawnPressVFX();
    Upgrades().Upgrade(m_type, false);
    Vexlin::SetInt(UNAFFORDABLE_COUNT, 0, m_type);
    if (!Vexlin::GetBool(PURCHASED, false, m_type)) Vexlin::SetBool(PURCHASED, true, m_type);
    // Price, value and cap all follow from the level, so the redraw has to come after `Upgrade`.
    UpdateUI();
}

void UpgradeButton::BuyWithVideo() {
    // The upgrade is owed even if the screen has gone by the end of the video.
    const auto success = [type = m_type, button = engine::Ref(*this)] {
        Vexlin::SetInt(UNAFFORDABLE_COUNT, 0, type);
        Upgrades().Upgrade(type, true);
        if (!button) return;
        // Back to coins before the redraw, since `UpdateUI` would return early for a video. If the
        // ad fails, the cost type is left alone and the offer stands.
        button->m_costType = CostType::MONEY;
        button->UpdateUI();
        button->SpawnPressVFX();
    };
    Vexlin::ShowRewardAd(Upgrades().GetCostAdLocation(m_type), success, [this] { UpdateUI(); });
}

bool UpgradeButton::IsAtLevelCap() const {
    return Upgrades().IsAtLevelCap(m_type);
}

void UpgradeButton::SetMaxLevelVisual() {
    m_cost->m_text = Vexlin::GetLocalisedText("UpgradeButtons.Max");
    if (m_level) m_level->m_text = m_cost->m_text;
    m_button->m_interactable = false;
    Play(ANIM_MAX);
}

void UpgradeButton::SetToDefaultState() {
    Play(Bank().CanAfford(m_upgradeCost) ? ANIM_DEFAULT : ANIM_DISABLED);
}

void UpgradeButton::PlayPressAnim() {
    if (HasAnimations())
        m_uiAnimator->PlayAnimation(ANIM_PRESS, engine::WhileAlive(*this, &UpgradeButton::SetToDefaultState));
}

void UpgradeButton::Play(std::string_view state) {
    if (HasAnimations()) m_uiAnimator->PlayAnimation(state);
}

void UpgradeButton::SpawnPressVFX() {
    if (m_onPressVFX) VXGameplay::DestroyAfter(engine::Instantiate(m_onPressVFX, &Owner()), VFX_PRESS_SPAWN_TIME);
}
