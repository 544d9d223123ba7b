/*
 * Plays fights by tapping controls by name. One loop stands behind the waiting: test the goal,
 * clear at most one thing out of the way, wait a moment, and fail when patience runs out. Battle
 * events fill in the fight's record while that loop runs, and the coins are added when the start
 * screen is clear again. A fight has to begin from a clear start screen, which `Autoplay` reaches
 * first and `PlayFight` restores before it returns.
 */
#include "drive/autoplay.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "battle/gameplay_events.h"
#include "drive/observe.h"
#include "game/prizes/pop_up_prize_box.h"
#include "game/progress/simple_bank.h"
#include "game/upgrades/upgrade_manager.h"

namespace drive {
namespace {

/// How long the player looks at the screen between two decisions.
constexpr double GLANCE_SECONDS = 0.25;
/// Long enough for the longest fight or ad.
constexpr double PATIENCE_SECONDS = 300;
/// Taps that one video offer gets between two fights, since a video may be unavailable or fail.
constexpr int TRIES_OF_A_VIDEO = 6;

// Pairs the name the upgrade manager knows with the button to tap for it.
struct Upgrade {
    const char* m_name;
    const char* m_button;
};
// The order settles ties: of equally cheap upgrades the earlier is bought, and free ones are tried
// from the front.
constexpr Upgrade UPGRADES[] = {{UpgradeNames::ARMY_SIZE, "ArmySizeButton"},
                                {UpgradeNames::WEAPON, "WeaponButton"},
                                {UpgradeNames::OFFLINE_EARNINGS, "OfflineEarningsButton"}};

double Now() {
    return engine::Time().m_real;
}

class Player : public engine::Tracked {
public:
    Player(Driver& driver, bool videos) : m_driver(driver), m_videos(videos) {
        GameplayEvents::BattleStart.Subscribe(*this, &Player::OnBattleStart);
        GameplayEvents::RoundOver.Subscribe(*this, &Player::OnRoundOver);
    }

    /// Deals with whatever comes up until the start screen stands clear.
    void ReachStartScreen() {
        // Twice in a row, because a new start screen brings up its pop-ups a frame later.
        int clearLooks = 0;
        KeepGoingUntil("the start screen", [&] {
            // A look that finds a pop-up or no play button sets the count back to 0, so the two
            // clear looks have to be consecutive, a glance apart.
            clearLooks = PopUpNames().empty() && CanPress("PlayButton") ? clearLooks + 1 : 0;
            return clearLooks == 2;
        });
    }

    // Spends first, clearing the screen after each upgrade since one may bring something up, and
    // then fights.
    Fight PlayFight() {
        while (BuyCheapestUpgrade() || TakeFreeUpgrade()) ReachStartScreen();

        // Has to come before the wait, which the last fight's record would otherwise end at once.
        m_fight.reset();
        KeepGoingUntil("a fight", [&] {
            if (!m_fight) TryTap("PlayButton");
            return m_fight.has_value();
        });
        // Cleared once the battle has begun, so the tries cover this fight's rewards and the start
        // screen after it together: four taps on an offer now leave two before the next fight.
        m_videoTries.clear();
        ReachStartScreen();
        // Read after the rewards have been collected, so they are in the balance.
        m_fight->m_coins = SimpleBank::Instance()->Money();
        return *m_fight;
    }

private:
    // Creates the record that ends the wait in `PlayFight`. Until the round is over it reads as
    // lost, with 0 seconds.
    void OnBattleStart() {
        const Standing standing = GetStanding();
        m_fight = Fight{.m_level = standing.m_level,
                        .m_stage = standing.m_stage,
                        .m_army = standing.m_living[0],
                        .m_enemies = standing.m_living[1]};
        m_chargedAt = Now();
    }

    void OnRoundOver(bool won) {
        // Without a battle start since the last reset there is no record to complete.
        if (!m_fight) return;
        m_fight->m_won = won;
        m_fight->m_seconds = Now() - m_chargedAt;
    }

    // Each call has its own 300 seconds. The goal is tested before the deadline, so reaching it
    // late still succeeds; a paused world fails at once. `goal` only words the failure.
    void KeepGoingUntil(std::string_view goal, const std::function<bool()>& reached) {
        const double giveUpAt = Now() + PATIENCE_SECONDS;
        while (!reached()) {
            if (Now() > giveUpAt || engine::World::Get().IsPaused()) {
                throw Failure(fmt::format("never got to {}: stuck on \"{}\" with the pop-ups [{}]", goal, ScreenName(),
                                          fmt::join(PopUpNames(), ", ")));
            }
            ClearTheWay();
            m_driver.Wait(GLANCE_SECONDS);
        }
    }

    /// At most one tap; only the topmost pop-up's controls can be pressed.
    bool ClearTheWay() {
        const auto popUps = PopUpNames();
        // For this pop-up the claim button counts as a video, so without videos it is left alone
        // and the close button further on gets its turn.
        const bool claimIsVideo = !popUps.empty() && popUps.back() == "PopUpRewardUnit";
        // The `||` chain stops at the first tap made, so its order is the priority. Earnings come
        // before "CloseButton", so that they are collected rather than dismissed.
        return TryTap("AdCloseButton") || TryTap("AgreeButton") || TryTap("ConsentTick") ||
               TryTap("PurchaseCancelButton") || (claimIsVideo ? TryVideo("ClaimButton") : TryTap("ClaimButton")) ||
               TryVideo("MoreKeysButton") || TakeEarnings() || (!popUps.empty() && TryTap("CloseButton")) ||
               OpenChest();
    }

    // Prefers triple to double to the plain amount. With videos off or their tries used up,
    // `TryVideo` gives false and the plain button is tapped.
    bool TakeEarnings() {
        return CanPress("CollectButton") &&
               (TryVideo("TripleButton") || TryVideo("DoubleButton") || TryTap("CollectButton"));
    }

    bool OpenChest() {
        for (int i = 0; PopUpPrizeBox::IsShowing() && i < PopUpPrizeBox::NUMBER_OF_CELLS; ++i) {
            if (TryTap(fmt::format("Chest{}", i))) return true;
        }
        return false;
    }

    // With 100 coins and costs of 50, 30 and 30, it buys the second. Upgrades at their cap or
    // offered for a video are passed over.
    bool BuyCheapestUpgrade() {
        const UpgradeManager& upgrades = *UpgradeManager::Instance();
        const Upgrade* cheapest = nullptr;
        for (const Upgrade& upgrade : UPGRADES) {
            const int64_t cost = upgrades.GetCost(upgrade.m_name);
            if (upgrades.IsAtLevelCap(upgrade.m_name) || OffersVideo(upgrade.m_button)) continue;
            if (!SimpleBank::Instance()->CanAfford(cost)) continue;
            if (!cheapest || cost < upgrades.GetCost(cheapest->m_name)) cheapest = &upgrade;
        }
        if (!cheapest) return false;
        const int level = upgrades.GetLevel(cheapest->m_name);
        // True only if the level rose. A tap without effect would otherwise keep the buying loop
        // in `PlayFight` going.
        return TryTap(cheapest->m_button) && upgrades.GetLevel(cheapest->m_name) > level;
    }

    bool TakeFreeUpgrade() {
        return std::ranges::any_of(UPGRADES, [&](const Upgrade& upgrade) {
            return OffersVideo(upgrade.m_button) && TryVideo(upgrade.m_button);
        });
    }

    bool TryVideo(const std::string& control) {
        // The count comes after `CanPress`, so looking for an absent button uses no try. It starts
        // at 0 and is compared before it is raised, which lets 0 to 5 through: six taps.
        return m_videos && CanPress(control) && m_videoTries[control]++ < TRIES_OF_A_VIDEO && TryTap(control);
    }

    // True means that the tap was made, not that it had an effect.
    bool TryTap(const std::string& control) {
        if (!CanPress(control)) return false;
        m_driver.Tap(control);
        return true;
    }

    Driver& m_driver;
    bool m_videos;
    std::map<std::string, int> m_videoTries;
    std::optional<Fight> m_fight;
    double m_chargedAt = 0;
};

} // namespace

// With `fights` at 0 or below it still clears the way to the start screen, then returns an empty
// list.
std::vector<Fight> Autoplay(Driver& driver, int fights, bool videos) {
    Player player(driver, videos);
    player.ReachStartScreen();
    std::vector<Fight> played;
    while (std::ssize(played) < fights) played.push_back(player.PlayFight());
    return played;
}

} // namespace drive
