#pragma once

#include "engine/scene/object.h"

class Castle;

namespace content {

/// The main camera, the director with its virtual cameras and timelines, and the controller.
void BuildCameras(engine::Object& root);

/// Gives a castle the cameras and the timeline with which its level ends.
void AddCastleEnd(Castle& castle);

} // namespace content
