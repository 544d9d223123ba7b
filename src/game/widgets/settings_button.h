#pragma once

#include "core/ui/settings/settings_controls.h"

/// The game's way to the settings pop-up is the service layer's.
using SettingsButton = VXUserInterface::SettingsButton;
