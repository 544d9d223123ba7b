#pragma once

#include "engine/scene/template.h"

namespace content {

void RegisterScreens(engine::Catalogue& templates);

void BuildStartScreen(engine::Object& root);
void BuildGameScreen(engine::Object& root);
void BuildResultsScreen(engine::Object& root);
/// Shows off the army's new weapons while the camera zooms in on them, then removes itself.
void BuildWeaponUpgradedDisplay(engine::Object& root);

} // namespace content
