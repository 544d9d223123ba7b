/*
 * Declares which values the core services keep between runs and which bucket holds each one. Every
 * class pairs a bucket key with the texts of its value keys, and its AddKeys enters those texts in
 * the shared KeyBucketDict. SaveDataManager can then find the bucket from the value key alone, so
 * a caller passes a constant such as BucketAds::ADS_WATCHED and names no bucket key. The
 * dictionary has room for one bucket per text, so a value key has to be unique across all buckets.
 */
#pragma once

#include "core/save/bucket_base.h"

// The services' own buckets. Saves on players' devices depend on these texts.
namespace VXCore {

class BucketDevice : public BucketBase {
public:
    static constexpr auto BUCKET_KEY = "BUCKET_DEVICE";

    static constexpr auto VENDOR_ID = "vendor_id";

    const char* GetBucketKey() const override { return BUCKET_KEY; }
    // A constant that is missing from this list reads as its default and throws when written, so a
    // new key needs both the constant and an entry here.
    void AddKeys(KeyBucketDict& keys) override { Register(keys, {VENDOR_ID}); }
};

// UseStatsManager uses its keys here without a sub-key. A sub-key could clash with a neighbour:
// stats_boot_count joined with _this_version is the text of BOOT_COUNT_THIS_VERSION.
class BucketUseStats : public BucketBase {
public:
    static constexpr auto BUCKET_KEY = "BUCKET_USE_STATS";

    static constexpr auto SESSION_COUNT = "stats_session_count";
    static constexpr auto BOOT_COUNT = "stats_boot_count";
    // Saved as a long in milliseconds. A value of 0 counts as not set, and
    // UseStatsManager::Initialise then fills in the current time, so later boots keep the first
    // one.
    static constexpr auto INSTALL_TIME = "stats_install_time";
    // This and BOOT_COUNT_THIS_VERSION go back to 0 at a boot whose version differs from
    // CURRENT_INSTALL_VERSION.
    static constexpr auto SESSION_COUNT_THIS_VERSION = "stats_session_count_this_version";
    static constexpr auto BOOT_COUNT_THIS_VERSION = "stats_boot_count_this_version";
    static constexpr auto SESSION_FINISHED_TIME_STAMP = "stats_session_finished_time_stamp";
    // Milliseconds up to the last pause. The running session is not in it until the next pause.
    static constexpr auto ACCUMULATIVE_SESSION_TIME = "accumulative_session_time";
    static constexpr auto TOTAL_NUMBER_OF_PLAYS = "total_number_of_plays";
    static constexpr auto INTERSTITIALS_WATCHED = "interstitials_watched";
    static constexpr auto CURRENT_INSTALL_VERSION = "current_install_version";
    // Written only while it is empty, so it outlives updates and can be compared with the running
    // version.
    static constexpr auto ORIGINAL_INSTALL_VERSION = "original_install_version";

    const char* GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketDict& keys) override {
        Register(keys, {SESSION_COUNT, BOOT_COUNT, INSTALL_TIME, SESSION_COUNT_THIS_VERSION, BOOT_COUNT_THIS_VERSION,
                        SESSION_FINISHED_TIME_STAMP, ACCUMULATIVE_SESSION_TIME, TOTAL_NUMBER_OF_PLAYS,
                        INTERSTITIALS_WATCHED, CURRENT_INSTALL_VERSION, ORIGINAL_INSTALL_VERSION});
    }
};

class BucketAds : public BucketBase {
public:
    static constexpr auto BUCKET_KEY = "BUCKET_ADS";

    static constexpr auto ADS_WATCHED = "ads_watched";
    static constexpr auto FREE_NO_ADS_TIME = "free_no_ads_time";
    static constexpr auto HAS_PURCHASED_NO_ADS = "has_purchased_no_ads";

    const char* GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketDict& keys) override {
        Register(keys, {ADS_WATCHED, FREE_NO_ADS_TIME, HAS_PURCHASED_NO_ADS});
    }
};

/// The sub-key is the consent document's version.
class BucketGDPR : public BucketBase {
public:
    // This text and BucketAudio's have no BUCKET_ prefix, unlike the rest. Bringing them into line
    // would cut the bucket off from existing saves.
    static constexpr auto BUCKET_KEY = "GDPR";

    // The trailing underscore is part of the key and does the work of a separator: version 3 is
    // saved as agreed_3, and its time as time_agreed_3.
    static constexpr auto AGREED = "agreed_";
    static constexpr auto TIME_AGREED = "time_agreed_";

    const char* GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketDict& keys) override { Register(keys, {AGREED, TIME_AGREED}); }
};

class BucketProducts : public BucketBase {
public:
    static constexpr auto BUCKET_KEY = "BUCKET_PRODUCTS";

    static constexpr auto UPGRADE_RESTORE_REQUIRED = "upgrade_restore_required";
    static constexpr auto VIDEO_REWARD_KEY = "VIDEO_REWARD_KEY_";

    const char* GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketDict& keys) override { Register(keys, {UPGRADE_RESTORE_REQUIRED, VIDEO_REWARD_KEY}); }
};

/// The sub-key of the REPEAT keys is the offer's id.
class BucketSpecialOffer : public BucketBase {
public:
    static constexpr auto BUCKET_KEY = "BUCKET_SPECIAL_OFFER";

    static constexpr auto LAST_OFFER_TIME = "last_offer_time";
    // The offer's id follows directly, so offer 12 is saved as
    // repeat_cooldown_boots_at_last_shown12, and each offer has its own figures.
    static constexpr auto REPEAT_COOLDOWN_BOOTS_AT_LAST_SHOWN = "repeat_cooldown_boots_at_last_shown";
    static constexpr auto REPEAT_COOLDOWN_SESSIONS_AT_LAST_SHOWN = "repeat_cooldown_sessions_at_last_shown";
    static constexpr auto REPEAT_COOLDOWN_LAST_SHOWN_TIME = "repeat_cooldown_last_shown_time";
    static constexpr auto REPEAT_SHOWN_COUNT = "repeat_shown_count";

    const char* GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketDict& keys) override {
        Register(keys, {LAST_OFFER_TIME, REPEAT_COOLDOWN_BOOTS_AT_LAST_SHOWN, REPEAT_COOLDOWN_SESSIONS_AT_LAST_SHOWN,
                        REPEAT_COOLDOWN_LAST_SHOWN_TIME, REPEAT_SHOWN_COUNT});
    }
};

class BucketSubscription : public BucketBase {
public:
    static constexpr auto BUCKET_KEY = "BUCKET_SUBSCRIPTIONS";

    // Keys are compared with case, so these upper-case texts must stay as they are.
    static constexpr auto BOOT_POPUP_TIMES_SHOWN = "BOOT_POPUP_TIMES_SHOWN";
    static constexpr auto BOOT_POPUP_BOOT_COUNT_LAST_SHOWN = "BOOT_POPUP_BOOT_COUNT_LAST_SHOWN";
    static constexpr auto GAME_POPUP_TIMES_SHOWN = "GAME_POPUP_TIMES_SHOWN";

    const char* GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketDict& keys) override {
        Register(keys, {BOOT_POPUP_TIMES_SHOWN, BOOT_POPUP_BOOT_COUNT_LAST_SHOWN, GAME_POPUP_TIMES_SHOWN});
    }
};

/// The sub-key of the CROSSPROMO and PROMOTION keys is the location's name.
class BucketCrossPromotion : public BucketBase {
public:
    static constexpr auto BUCKET_KEY = "BUCKET_CROSS_PROMOTION";

    // The constant's name and its text differ here. The name can change along with the code that
    // uses it, but the text is what the save holds.
    static constexpr auto CROSSPROMO_BOOT_COUNTER = "interstitial_boot_counter";
    static constexpr auto CROSSPROMO_BOOT_FIRST = "interstitial_boot_first";
    static constexpr auto INTERSTITITAL_SHOWN_TIMESTAMP = "interstitial_shown_timestamp";
    static constexpr auto INTERSTITITAL_SHOWN_THIS_SESSION = "interstitial_shown_this_session";
    static constexpr auto CROSSPROMO_ADD_FIRST = "banner_first";
    static constexpr auto CROSSPROMO_ADD_COUNTER = "banner_counter";
    // Each location has three entries of its own under these keys: Home gives
    // CrossPromotionLocHashHome, CrossPromotionLocIndexHome and CrossPromotionLocDayHome.
    static constexpr auto PROMOTION_HASH = "CrossPromotionLocHash";
    static constexpr auto PROMOTION_INDEX = "CrossPromotionLocIndex";
    static constexpr auto PROMOTION_DAY = "CrossPromotionLocDay";

    const char* GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketDict& keys) override {
        Register(keys, {CROSSPROMO_BOOT_COUNTER, CROSSPROMO_BOOT_FIRST, INTERSTITITAL_SHOWN_TIMESTAMP,
                        INTERSTITITAL_SHOWN_THIS_SESSION, CROSSPROMO_ADD_FIRST, CROSSPROMO_ADD_COUNTER, PROMOTION_HASH,
                        PROMOTION_INDEX, PROMOTION_DAY});
    }
};

class BucketAudio : public BucketBase {
public:
    static constexpr auto BUCKET_KEY = "Audio";

    static constexpr auto MUSIC_ENABLED = "MUSIC_ENABLED";
    static constexpr auto SFX_ENABLED = "SFX_ENABLED";

    const char* GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketDict& keys) override { Register(keys, {MUSIC_ENABLED, SFX_ENABLED}); }
};

class BucketRating : public BucketBase {
public:
    static constexpr auto BUCKET_KEY = "BUCKET_RATING";

    static constexpr auto RATING_SHOWN = "RATING_SHOWN";

    const char* GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketDict& keys) override { Register(keys, {RATING_SHOWN}); }
};

class BucketHaptic : public BucketBase {
public:
    static constexpr auto BUCKET_KEY = "BUCKET_HAPTIC_MANAGER";

    static constexpr auto HAPTIC_ENABLED = "haptic_enabled";

    const char* GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketDict& keys) override { Register(keys, {HAPTIC_ENABLED}); }
};

/// The sub-key is the test's id.
class BucketClientAB : public BucketBase {
public:
    static constexpr auto BUCKET_KEY = "BUCKET_CLIENT_AB";

    // Registering this one key covers every test, because the bucket is looked up by the key
    // without its sub-key. A test with the id shop is saved as AB_TEST_GROUPshop.
    static constexpr auto AB_TEST_GROUP = "AB_TEST_GROUP";

    const char* GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketDict& keys) override { Register(keys, {AB_TEST_GROUP}); }
};

} // namespace VXCore
