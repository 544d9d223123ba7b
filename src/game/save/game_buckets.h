#pragma once

#include "core/save/bucket_base.h"

// The game's buckets. Saves on players' devices depend on these texts.

class BucketGameplaySubmodule : public VXCore::BucketBase {
public:
    static constexpr auto BUCKET_KEY = "BUCKET_GAMEPLAYSUBMODULE";

    /// A long.
    static constexpr auto SIMPLE_BANK_MONEY = "simple_bank_money";
    static constexpr auto PROGRESS_MANAGER_LEVEL = "progress_manager_level";
    static constexpr auto PROGRESS_MANAGER_STAGE = "progress_manager_stage";
    /// Each upgrade's level, by upgrade name.
    static constexpr auto UPGRADE_MANAGER_UPGRADE = "upgrade_manager_upgrade";
    /// Seconds since the Unix epoch.
    static constexpr auto WHILE_AWAY_TIME_STAMP = "while_away_time_stamp";
    /// By upgrade type, like the two counts of presses and fights.
    static constexpr auto UPGRADE_PURCHASED = "upgrade_purchased";
    static constexpr auto UPGRADE_UNAFFORD_COUNT = "upgrade_unafford_cost";
    static constexpr auto UNLOCKED_ITEMS = "unlocked_items";
    static constexpr auto CURRENT_COSMETIC_ITEM = "current_cosmetic";
    static constexpr auto PRIZE_BOX_KEYS = "prize_box_keys";
    static constexpr auto PRIZE_BOX_CURRENT_INDEX = "prize_box_current_index";
    /// By earnings type.
    static constexpr auto DOUBLE_BUTTON_IGNORE_COUNT = "double_button_ignore_count";
    static constexpr auto VISITS_TO_PRIZE_BOX_SCREEN = "visits_to_prize_box_screen";
    static constexpr auto COSMETIC_UNLOCK_INDEX = "cosmetic_unlock_index";
    static constexpr auto VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC = "visits_to_prize_box_screen_no_cosmetic";
    static constexpr auto UPGRADE_AFFORD_COUNT = "upgrade_afford_cost";
    /// A long, and a bool for a key fight's key: what the last fight pays and no button of its results screen has
    /// paid yet. Absent when nothing is owed.
    static constexpr auto UNPAID_FIGHT_COINS = "unpaid_fight_coins";
    static constexpr auto UNPAID_FIGHT_KEY = "unpaid_fight_key";

    const char* GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(VXCore::KeyBucketDict& keys) override {
        Register(keys, {SIMPLE_BANK_MONEY, PROGRESS_MANAGER_LEVEL, PROGRESS_MANAGER_STAGE, UPGRADE_MANAGER_UPGRADE,
                        WHILE_AWAY_TIME_STAMP, UPGRADE_PURCHASED, UPGRADE_UNAFFORD_COUNT, UNLOCKED_ITEMS,
                        CURRENT_COSMETIC_ITEM, PRIZE_BOX_KEYS, PRIZE_BOX_CURRENT_INDEX, DOUBLE_BUTTON_IGNORE_COUNT,
                        VISITS_TO_PRIZE_BOX_SCREEN, COSMETIC_UNLOCK_INDEX, VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC,
                        UPGRADE_AFFORD_COUNT, UNPAID_FIGHT_COINS, UNPAID_FIGHT_KEY});
    }
};

class BucketGameplay : public VXCore::BucketBase {
public:
    static constexpr auto BUCKET_KEY = "BUCKET_GAMEPLAY";

    static constexpr auto FORMATION_FTUE_SEEN = "formation_ftue_seen";
    /// By formation id.
    static constexpr auto FORMATION_USED = "formation_used";
    /// The weapon levels whose zoom has been shown.
    static constexpr auto UPGRADE_ZOOM_IN = "upgrade_zoom_in";
    /// The last beaten castle's index, by theme id.
    static constexpr auto ENVIRONMENT_CASTLE_SEEN = "environment_castle_seen";
    static constexpr auto TOTAL_STAGE_PROGRESS = "total_stage_progress";
    /// By "cavalry" or "archer".
    static constexpr auto NUM_REWARDED_UNITS = "num_rewarded_units";
    static constexpr auto AUDIO_TOGGLE_SET = "audio_toggle_set";

    const char* GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(VXCore::KeyBucketDict& keys) override {
        Register(keys, {FORMATION_FTUE_SEEN, FORMATION_USED, UPGRADE_ZOOM_IN, ENVIRONMENT_CASTLE_SEEN,
                        TOTAL_STAGE_PROGRESS, NUM_REWARDED_UNITS, AUDIO_TOGGLE_SET});
    }
    // The first builds to owe a reward kept it here, apart from the coins that it becomes.
    void TransferAnyKeysToAnotherBucket(const VXCore::KeyBucketDict& keys) override {
        for (const char* key : {BucketGameplaySubmodule::UNPAID_FIGHT_COINS, BucketGameplaySubmodule::UNPAID_FIGHT_KEY})
            TransferKey(keys, key);
    }
};

class BucketUpgrades : public VXCore::BucketBase {
public:
    static constexpr auto BUCKET_KEY = "BUCKET_UPGRADES";

    static constexpr auto UPGRADE_LEVEL = "upgrade_level";
    static constexpr auto WEAPON_TYPE = "weapon_type";
    static constexpr auto FORMATION_TYPE = "formation_type";
    /// How many soldiers carry the newest weapon.
    static constexpr auto CURRENT_WEAPON_COUNT = "current_weapon_count";
    static constexpr auto TIME_BANK = "time_bank";
    /// Each soldier's weapon level, by his index.
    static constexpr auto ARMY_WEAPONS = "army_weapons";
    /// From older builds; emptied into the unlocked items at start.
    static constexpr auto UNLOCKED_FORMATIONS = "unlocked_formations";
    static constexpr auto FORMATION_INDEX = "formation_index";

    const char* GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(VXCore::KeyBucketDict& keys) override {
        Register(keys, {UPGRADE_LEVEL, WEAPON_TYPE, FORMATION_TYPE, CURRENT_WEAPON_COUNT, TIME_BANK, ARMY_WEAPONS,
                        UNLOCKED_FORMATIONS, FORMATION_INDEX});
    }
};
