/*
 * Tunes physics and shadows to the device, registers the upgrades, switches the main screens and
 * arranges a notification when the game is paused. Init works on the scene and the device, while
 * OnStart fills UpgradeManager from the game settings. Each later settings update passes through
 * GameSettingsReceived, which refreshes those upgrades by name and applies the audio choice. The
 * results screen takes a detour through InterstitialManager, so it may open well after it was
 * asked for.
 */
#include "game/game_manager.h"

#include "battle/props/death_icon_displayer.h"
#include "core/facade/vexlin.h"
#include "core/save/service_buckets.h"
#include "core/utils/time_utils.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "game/hooks/ad_locations.h"
#include "game/hooks/interstitial_manager.h"
#include "game/progress/economy_math.h"
#include "game/progress/simple_bank.h"
#include "game/progress/unpaid_reward.h"
#include "game/save/game_buckets.h"
#include "game/screens/game_screen.h"
#include "game/screens/game_screen_manager.h"
#include "game/screens/screen_manager.h"
#include "game/upgrades/project_upgrade_manager.h"
#include "game/upgrades/upgrade_manager.h"
#include "game/upgrades/upgrade_names.h"
#include "platform/platform.h"
#include "settings/game_settings.h"
#include "settings/game_settings_events.h"

namespace {

using ScreenID = GameScreenManager::ScreenID;

// Multiplier and step belong together: 1 × 0.02 and 2 × 0.01 both give 0.02. Changing one without
// the other changes how strong the battle's forces turn out on that class of device.
struct DeviceTuning {
    float m_forceMultiplier;
    float m_physicsStep;
    bool m_castShadows;
};
constexpr DeviceTuning LOW_END{1, 0.02f, false};
constexpr DeviceTuning STANDARD{2, 0.01f, true};

constexpr int DUST_POOL_SIZE = 10;

/// The remote setting decides once; from then on the player's own choice does.
void CheckIsAudioEnabled() {
    if (!Vexlin::GetBool(BucketGameplay::AUDIO_TOGGLE_SET, false)) {
        Vexlin::SetBool(VXCore::BucketAudio::SFX_ENABLED, Vexlin::GetGameSettings()->gameplaySettings->audioEnabled);
        Vexlin::SetBool(BucketGameplay::AUDIO_TOGGLE_SET, true);
    }
    // Runs on every call, so the audio system gets the saved choice even when nothing was copied
    // from the settings.
    VXCore::Keystone::Instance().Audio().SetSFXEnabled(Vexlin::GetBool(VXCore::BucketAudio::SFX_ENABLED, true));
}

// Each override wins over the matching field of `info`. The title and message in `info` are passed
// through localisation here, but an override is used as it stands, so the caller has to localise
// it first.
void SetPush(const VXGameSettings::PushNotificationInfo& info, std::optional<int64_t> timeOverride,
             const std::optional<std::string>& messageOverride, const std::optional<std::string>& titleOverride) {
    VXCore::Keystone::Instance().Core().CreateLocalPushNotification(
        timeOverride.value_or(info.timeInMilliSeconds),
        titleOverride ? *titleOverride : Vexlin::GetLocalisedText(info.title),
        messageOverride ? *messageOverride : Vexlin::GetLocalisedText(info.message), "");
}

/// The notification arrives when the offline earnings reach their cap.
void TrySendOfflineEarningsPushNotification() {
    const auto settings = Vexlin::GetGameSettings();
    const auto& pushes = settings->projectPushNotificationSettings;
    // Without the offline upgrade or the notification's own record there is nothing to announce,
    // and pausing schedules nothing.
    if (!settings->upgrades || !settings->upgrades->offlineUpgradeSettings) return;
    if (!pushes || !pushes->maxOfflineEarnings) return;

    const int64_t maxTimeAway = settings->upgrades->offlineUpgradeSettings->maxTimeAway;
    const float rate = UpgradeManager::Instance()->GetValue(UpgradeNames::OFFLINE_EARNINGS);
    // The rate is paid by the minute, and the integer division drops a partial one: a cap of 90.5
    // minutes counts as 90, which at a rate of 1.5 announces 135.
    const int64_t minutes = maxTimeAway / VXCore::TimeUtils::MINUTE;
    const auto amount = economy::Truncate<int64_t>(rate * static_cast<float>(minutes));
    const auto& info = *pushes->maxOfflineEarnings;
    // The amount has to be put into the text here, so the message goes in as an override, while
    // the empty title falls back to the one in `info`. The cap itself serves as the delay.
    SetPush(info, maxTimeAway, Vexlin::GetLocalisedText(info.message, amount), {});
}

engine::Routine DelayedHaptics(float seconds, VXHaptics::HapticType type) {
    co_await engine::Seconds(seconds);
    Vexlin::TriggerHaptics(type);
}

} // namespace

// Memory equal to the threshold counts as a standard device. The settings are dereferenced, so
// they must be available before Init asks.
bool GameManager::IsLowEndDevice() {
    const auto settings = Vexlin::GetGameSettings();
    return platform::Get().m_device.m_memoryMb < settings->gameplaySettings->controlPerformanceMemoryThreshold->android;
}

void GameManager::Init() {
    UI::ScreenManager::Instance()->SetRootCanvas(m_canvas.Get());
    VXGameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe(*this, &GameManager::GameSettingsReceived);

    const DeviceTuning& tuning = IsLowEndDevice() ? LOW_END : STANDARD;
    FORCE_MULTIPLIER = tuning.m_forceMultiplier;
    engine::Time().m_physicsStep = tuning.m_physicsStep;
    engine::World::Get().Use<engine::Environment>().m_castShadows = tuning.m_castShadows;

    // The pool exists only from here on, and DustPool() dereferences it, so nothing may ask for it
    // before Init has run. Without a dust template the pool is still made, with size 0.
    m_dustPool.emplace(true, m_dustTemplate, m_dustTemplate ? DUST_POOL_SIZE : 0, &Owner());
}

void GameManager::OnStart() {
    UnpaidReward::PayAtStart();
    const auto settings = Vexlin::GetGameSettings();
    // The upgrades section and its three records must all be present by now, since each is
    // dereferenced.
    const auto& records = *settings->upgrades;
    UpgradeManager& upgrades = *UpgradeManager::Instance();
    upgrades.Register(UpgradeNames::WEAPON, *records.weaponUpgradeSettings, 0);
    upgrades.RegisterOfflineEarnings(UpgradeNames::OFFLINE_EARNINGS, *records.offlineUpgradeSettings,
                                     settings->offlineEarningsVideoRewardButton, 0);
    upgrades.Register(UpgradeNames::ARMY_SIZE, *records.armyUpgradeSettings, 0);
    // The army's ceiling comes from a constant rather than from its settings record, and is in
    // place before Configure runs.
    upgrades.SetValueCeiling(UpgradeNames::ARMY_SIZE, ProjectUpgradeManager::MAX_ARMY_SIZE);
    upgrades.Configure(true);
}

void GameManager::OnPause(bool paused) {
    // Only going into the pause schedules the notification; coming back does nothing here.
    if (paused) TrySendOfflineEarningsPushNotification();
}

void GameManager::GameSettingsReceived() {
    if (const auto records = Vexlin::GetGameSettings()->upgrades) {
        for (const auto& [name, record] : {std::pair(UpgradeNames::WEAPON, records->weaponUpgradeSettings),
                                           std::pair(UpgradeNames::OFFLINE_EARNINGS, records->offlineUpgradeSettings),
                                           std::pair(UpgradeNames::ARMY_SIZE, records->armyUpgradeSettings)}) {
            // A record missing from the update leaves that upgrade as it was registered or last
            // updated.
            if (record) UpgradeManager::Instance()->UpdateUpgrade(name, *record);
        }
    }
    // Makes everything that shows a price look again.
    SimpleBank::Instance()->AddMoney(0);
    // Also reached when the update holds no upgrades, so the audio choice doesn't depend on them.
    CheckIsAudioEnabled();
}

void GameManager::ShowStartScreen(bool push) {
    if (push) {
        GameScreenManager::PushScreen(ScreenID::START_SCREEN);
    } else {
        GameScreenManager::ReplaceScreen(ScreenID::START_SCREEN);
    }
}

void GameManager::ShowGameScreen(bool hideObjects) {
    auto* screen = dynamic_cast<GameScreen*>(GameScreenManager::ReplaceScreen(ScreenID::GAMEPLAY_SCREEN));
    // Config is skipped when the screen that comes back is not a GameScreen, because the cast then
    // gives null.
    if (screen) screen->Config(hideObjects);
}

void GameManager::ShowFightOverScreen(LevelCompleteScreen::LevelCompleteStatus completeStatus, FightReward reward) {
    // The status and reward are captured by value because the callback may run after this method
    // has returned, once the ad is over. Until then the current screen isn't replaced.
    InterstitialManager::Instance()->TryShowAd(AdLocations::BEFORE_RESULTS, [completeStatus, reward] {
        auto* screen = dynamic_cast<LevelCompleteScreen*>(GameScreenManager::ReplaceScreen(ScreenID::LEVEL_COMPLETE));
        if (screen) screen->Config(completeStatus, reward);
    });
}

void GameManager::DisplayDeathIcon(engine::Object& target, bool isEnabled, engine::Colour colour,
                                   engine::BitmapPtr sprite) {
    // Without a template, death icons are simply left out.
    if (!m_deathIconDisplayer) return;
    engine::Object& icon = engine::Instantiate(m_deathIconDisplayer, &m_canvas->Owner());
    icon.Get<DeathIconDisplayer>()->Init(target, isEnabled, colour, std::move(sprite), true);
}

void GameManager::PlayDelayedHaptics(float delayTime, VXHaptics::HapticType hapticType) {
    Run(DelayedHaptics(delayTime, hapticType));
}
