/*
 * Each class pairs the name of one preference with the value keys it claims, and leaves storing
 * and loading to BucketBase. Once a bucket is added, SaveDataManager calls AddKeys, and from then
 * on finds the bucket by any of these keys. Register throws if another added bucket has claimed
 * the same key.
 */
#pragma once

#include "core/save/bucket_base.h"

// Buckets that exist only when a game's save hook adds them. This game adds none of them.
namespace VXCore {

class BucketBank : public BucketBase {
public:
    static constexpr auto BUCKET_KEY = "BUCKET_BANK";

    // These spellings are part of the saved data: a changed one no longer finds the values stored
    // under the old.
    static constexpr auto BANK_CURRENCY_AMMOUNT = "bank_currency_ammount";
    static constexpr auto BANK_CURRENCY_GIFT_REGISTRATION = "bank_currency_gift_registration";

    const char* GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketDict& keys) override {
        Register(keys, {BANK_CURRENCY_AMMOUNT, BANK_CURRENCY_GIFT_REGISTRATION});
    }
};

class BucketMission : public BucketBase {
public:
    static constexpr auto BUCKET_KEY = "BUCKET_MISSION";

    static constexpr auto CURRENT_QUEST_INDEX = "current_quest_index";

    const char* GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketDict& keys) override { Register(keys, {CURRENT_QUEST_INDEX}); }
};

class BucketPalette : public BucketBase {
public:
    static constexpr auto BUCKET_KEY = "BUCKET_PALETTE";

    static constexpr auto COLOR_BLIND_ON = "COLOR_BLIND_ON";

    const char* GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketDict& keys) override { Register(keys, {COLOR_BLIND_ON}); }
};

class BucketQuests : public BucketBase {
public:
    static constexpr auto BUCKET_KEY = "BUCKET_QUESTS";

    // Only the bare key is registered. A sub key is appended when a value is stored, so
    // "questActive" with the sub key "3" becomes "questActive3".
    static constexpr auto QUEST_COMPLETE = "questComplete";
    static constexpr auto QUEST_ACTIVE = "questActive";
    static constexpr auto SUB_QUEST_COMPLETE = "subQuestComplete";
    static constexpr auto SUB_QUEST_STEP = "subQuestStep";
    static constexpr auto ELEMENT_IS_RUNNING = "elementIsRunning";
    static constexpr auto OBJECTIVE_ACCUMULATION = "objectiveAccumulation";

    const char* GetBucketKey() const override { return BUCKET_KEY; }
    void AddKeys(KeyBucketDict& keys) override {
        // A key left out here cannot be written, as the setters of SaveDataManager throw for it,
        // and reads give the default.
        Register(keys, {QUEST_COMPLETE, QUEST_ACTIVE, SUB_QUEST_COMPLETE, SUB_QUEST_STEP, ELEMENT_IS_RUNNING,
                        OBJECTIVE_ACCUMULATION});
    }
};

} // namespace VXCore
