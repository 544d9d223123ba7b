/*
 * Declares routines that drive an object's position, scale or rotation, or hand changing values to
 * callbacks so that the caller decides what to write. Several come in two forms: the full one
 * takes a curve, and the short one forwards to it with an empty curve, which leaves progress
 * linear. The loops therefore live in one place.
 */
#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

/// Routines that change something over scaled time and then call back. Any callback or curve may be empty, and a
/// routine whose object is destroyed ends without calling back. Without `clamp`, the last frame overshoots.
namespace RoutineHelpers {

using Curve = engine::Curve<float>;
using Target = engine::Ref<engine::Object>;
using FloatCallback = std::function<void(float)>;
using VectorCallback = std::function<void(engine::Vec3)>;

/// In real time.
engine::Routine Delay(engine::Action callBack, float delay);

// The path runs from `origin`, not from where the object stands, so an object that is elsewhere
// jumps onto the path in the first step.
engine::Routine MoveTo(Target transform, engine::Vec3 origin, engine::Vec3 target, float duration, Curve curve,
                       engine::Action callBack, bool clamp);
// The empty braces make a seventh argument, which selects the form with a curve rather than this
// one again.
inline engine::Routine MoveTo(Target transform, engine::Vec3 origin, engine::Vec3 target, float duration,
                              engine::Action callBack, bool clamp) {
    return MoveTo(transform, origin, target, duration, {}, std::move(callBack), clamp);
}

// Changes the local scale, so the scale of a parent still applies on top.
engine::Routine ScaleTo(Target transform, engine::Vec3 startScale, engine::Vec3 endScale, float duration, Curve curve,
                        engine::Action callBack, bool clamp);
inline engine::Routine ScaleTo(Target transform, engine::Vec3 startScale, engine::Vec3 endScale, float duration,
                               engine::Action callBack, bool clamp) {
    return ScaleTo(transform, startScale, endScale, duration, {}, std::move(callBack), clamp);
}

/// To Euler angles, in 1 / `rotationSpeed` seconds.
engine::Routine Rotate(Target transform, engine::Vec3 targetRot, float rotationSpeed, Curve curve,
                       engine::Action callBack);
// The time does not depend on the angle: at a speed of 4, a small turn and a half turn both take
// about a quarter of a second.
inline engine::Routine Rotate(Target transform, engine::Vec3 targetRot, float rotationSpeed, engine::Action callBack) {
    return Rotate(transform, targetRot, rotationSpeed, {}, std::move(callBack));
}

// `finishedCallback` receives `endValue` itself. From 0 to 10 in 1 second, without a curve or
// clamp and with frames of 0.4, the changes are 4, 8 and 12, and the finish is 10.
engine::Routine LerpFloat(float startValue, float endValue, float duration, Curve curve,
                          FloatCallback valueChangedCallback, FloatCallback finishedCallback, bool clamp);
// Both callbacks have the same type, so the compiler does not notice if they are swapped.
inline engine::Routine LerpFloat(float startValue, float endValue, float duration, FloatCallback valueChangedCallback,
                                 FloatCallback finishedCallback, bool clamp) {
    return LerpFloat(startValue, endValue, duration, {}, std::move(valueChangedCallback), std::move(finishedCallback),
                     clamp);
}

engine::Routine LerpVector(engine::Vec3 startValue, engine::Vec3 endValue, float duration,
                           VectorCallback valueChangedCallback, VectorCallback finishedCallback, bool clamp);

} // namespace RoutineHelpers
