#pragma once

#include "core/behaviour/routine_runner.h"

namespace VXGameplay {

/// Destroys the object after that many scaled seconds, even if it has been switched off by then.
inline void DestroyAfter(engine::Object& object, float seconds) {
    const auto wait = [](engine::Ref<engine::Object> doomed, float delay) -> engine::Routine {
        co_await engine::Seconds(delay);
        if (doomed) doomed->Destroy();
    };
    if (auto* runner = VXCore::RoutineRunner::Instance()) runner->Run(wait(object, seconds));
}

/// Counts from its creation.
class KillMePlease : public engine::Component {
public:
    float m_killTime = 0;

private:
    void OnCreate() override { DestroyAfter(Owner(), m_killTime); }
};

} // namespace VXGameplay

/// Counts from its first frame.
class LifeTimer : public engine::Component {
public:
    float m_lifeTime = 4;

private:
    void OnStart() override { VXGameplay::DestroyAfter(Owner(), m_lifeTime); }
};
