/// Conversions to and from Bullet's vectors, for the sources that call it.
#pragma once

#include <LinearMath/btQuaternion.h>

#include "engine/math/math.h"

namespace engine {

inline btVector3 ToBullet(Vector3 vector) { return {vector.x, vector.y, vector.z}; }
inline btQuaternion ToBullet(Quaternion turn) { return {turn.x, turn.y, turn.z, turn.w}; }
inline Vector3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
inline Quaternion FromBullet(const btQuaternion& turn) { return {turn.w(), turn.x(), turn.y(), turn.z()}; }

}  // namespace engine
