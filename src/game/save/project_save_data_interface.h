#pragma once

#include "core/save/save_data_interface.h"
#include "game/save/game_buckets.h"

/// Adds the game's buckets to the save store.
class ProjectSaveDataInterface : public VXCore::SaveDataInterface {
public:
    void CreateProjectBuckets(VXCore::BucketList& bucketsToAdd) override {
        VXCore::AppendBuckets<BucketGameplaySubmodule, BucketGameplay, BucketUpgrades>(bucketsToAdd);
    }
};
