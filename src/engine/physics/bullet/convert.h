#pragma once

#include <LinearMath/btTransform.h>

#include "engine/scene/math.h"

// This folder wraps Bullet, and only the source files of engine/physics include it.
namespace engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
/// Without the scale.
inline btTransform ToBullet(const Transform& pose) {
    return btTransform(ToBullet(pose.m_rotation), ToBullet(pose.m_position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

} // namespace engine
