#pragma once

#include "engine/scene/component.h"

namespace VXGameplay {

/// The game's own start of the analytics SDKs, which also sets its frame rate.
class Analytics : public engine::Component {
private:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;
};

} // namespace VXGameplay
