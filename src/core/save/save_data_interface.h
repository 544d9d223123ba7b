#pragma once

#include "core/save/save_data_manager.h"
#include "engine/scene/component.h"

namespace VXCore {

/// The scene hook through which the game adds its own buckets.
class SaveDataInterface : public engine::Component, public SaveDataManager::IDelegate {};

} // namespace VXCore
