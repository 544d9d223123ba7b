/*
 * Builds the move, scale and value routines on one blend loop, which steps once a frame, reports
 * the shaped value and finishes with the exact end value. For objects, a wrapper around the setter
 * checks before each use that the object still exists. Rotation has its own loop because it
 * interpolates between quaternions.
 */
#include "battle/helpers/routine_helpers.h"

#include "engine/scene/time.h"

namespace RoutineHelpers {
namespace {

using namespace engine;

float Shaped(const Curve& curve, float t) {
    return curve.empty() ? t : Evaluate(curve, t);
}

// The parameters are taken by value because the routine lives on between frames, when the caller's
// own objects may be gone.
template <class T>
Routine Blend(T start, T end, float duration, Curve curve, std::function<void(T)> changed,
              std::function<void(T)> finished, bool clamp) {
    for (float journey = 0; journey <= duration;) {
        // Time is added before the first report. With a duration of 1 and frames of 0.4, t is 0.4,
        // 0.8 and 1.2, and then the loop ends.
        journey += Time().m_delta;
        // A duration of zero goes straight to the end instead of dividing by zero.
        const float t = duration > 0 ? journey / duration : 1;
        // Clamping applies both to the time and to the curve's result, so it also cuts off a curve
        // that rises above 1 on purpose.
        if (changed) changed(start + (end - start) * (clamp ? Clamp01(Shaped(curve, Clamp01(t))) : Shaped(curve, t)));
        co_await NextFrame();
    }
    if (finished) finished(end);
}

Routine BlendProperty(Target transform, void (Object::*set)(Vec3), Vec3 start, Vec3 end, float duration, Curve curve,
                      Action callBack, bool clamp) {
    // Captures by value, since the routine calls this after the enclosing function has returned.
    const auto changed = [=](Vec3 value) {
        if (transform) (*transform.*set)(value);
    };
    const auto finished = [=, callBack = std::move(callBack)](Vec3 value) {
        changed(value);
        if (transform && callBack) callBack();
    };
    return Blend<Vec3>(start, end, duration, std::move(curve), changed, finished, clamp);
}

} // namespace

Routine Delay(Action callBack, float delay) {
    co_await RealSeconds(delay);
    CallOnce(callBack);
}

Routine MoveTo(Target transform, Vec3 origin, Vec3 target, float duration, Curve curve, Action callBack, bool clamp) {
    return BlendProperty(transform, &Object::SetPosition, origin, target, duration, std::move(curve),
                         std::move(callBack), clamp);
}

Routine ScaleTo(Target transform, Vec3 startScale, Vec3 endScale, float duration, Curve curve, Action callBack,
                bool clamp) {
    return BlendProperty(transform, &Object::SetLocalScale, startScale, endScale, duration, std::move(curve),
                         std::move(callBack), clamp);
}

Routine Rotate(Target transform, Vec3 targetRot, float rotationSpeed, Curve curve, Action callBack) {
    if (!transform) co_return;
    const Quat start = transform->Rotation(), end = Euler(targetRot);
    // `rotationSpeed` must be above zero for t to reach 1. The first step uses t = 0, so the
    // object begins exactly at its starting rotation.
    for (float t = 0; t < 1; t += Time().m_delta * rotationSpeed) {
        transform->SetRotation(glm::slerp(start, end, Clamp01(Shaped(curve, t))));
        co_await NextFrame();
        // The object may have been destroyed during the wait.
        if (!transform) co_return;
    }
    transform->SetRotation(end);
    CallOnce(callBack);
}

Routine LerpFloat(float startValue, float endValue, float duration, Curve curve, FloatCallback valueChangedCallback,
                  FloatCallback finishedCallback, bool clamp) {
    return Blend(startValue, endValue, duration, std::move(curve), std::move(valueChangedCallback),
                 std::move(finishedCallback), clamp);
}

Routine LerpVector(Vec3 startValue, Vec3 endValue, float duration, VectorCallback valueChangedCallback,
                   VectorCallback finishedCallback, bool clamp) {
    return Blend(startValue, endValue, duration, {}, std::move(valueChangedCallback), std::move(finishedCallback),
                 clamp);
}

} // namespace RoutineHelpers
