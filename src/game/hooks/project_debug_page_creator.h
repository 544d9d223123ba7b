#pragma once

#include "engine/scene/component.h"

/// The game's place in the debug menu. It has no pages of its own.
class ProjectDebugPageCreator : public engine::Component {};
