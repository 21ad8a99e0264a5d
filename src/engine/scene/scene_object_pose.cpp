/// A scene object's pose. The world pose is worked out when it is asked for, and kept until something above moves.
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Takes `fallback` on each axis whose divisor is zero.
Vector3 Divide(Vector3 v, Vector3 by, Vector3 fallback) {
  // For example, 6 by 2 gives 3, while 6 by 0 gives the fallback of that axis.
  return {by.x != 0 ? v.x / by.x : fallback.x, by.y != 0 ? v.y / by.y : fallback.y,
          by.z != 0 ? v.z / by.z : fallback.z};
}

}  // namespace

void SceneObject::MarkPoseStale() {
  if (m_PoseIsStale) return;  // Then so is everything below.
  m_PoseIsStale = true;
  for (SceneObject* child : m_Children) child->MarkPoseStale();
}

// Asks the parent's WorldPose first, which refreshes every stale ancestor. A fresh object thus
// never sits below a stale one, and MarkPoseStale relies on that to stop early.
void SceneObject::RefreshPose() const {
  const glm::mat3 axes = glm::mat3_cast(m_LocalRotation);
  const Matrix4 local(Vector4(axes[0] * m_LocalScale.x, 0), Vector4(axes[1] * m_LocalScale.y, 0),
                      Vector4(axes[2] * m_LocalScale.z, 0), Vector4(m_LocalPosition, 1));
  if (m_Parent) {
    const Pose& parent = m_Parent->WorldPose();
    // Rotation and scale are multiplied separately instead of being read back from the matrix,
    // where a scale of zero would have wiped out an axis. The version rises once per refresh, so
    // several moves between two reads count as one change.
    m_Pose = {parent.Matrix * local, parent.Rotation * m_LocalRotation, parent.Scale * m_LocalScale,
              m_Pose.Version + 1};
  } else {
    m_Pose = {local, m_LocalRotation, m_LocalScale, m_Pose.Version + 1};
  }
  m_PoseIsStale = false;
}

void SceneObject::SetLocalPosition(Vector3 position) {
  if (position == m_LocalPosition) return;
  m_LocalPosition = position;
  MarkPoseStale();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
  if (rotation == m_LocalRotation) return;
  constexpr float kDrift = 1e-5f;  // Repeated turning wears the length away.
  // The dot product is the squared length: a length of 1.00001 is off by about 2e-5 and gets
  // normalized, while 1.000002 is off by 4e-6 and is stored as given.
  m_LocalRotation = std::abs(glm::dot(rotation, rotation) - 1) > kDrift ? glm::normalize(rotation) : rotation;
  MarkPoseStale();
}

void SceneObject::SetLocalScale(Vector3 scale) {
  if (scale == m_LocalScale) return;
  m_LocalScale = scale;
  MarkPoseStale();
}

void SceneObject::SetPosition(Vector3 position) {
  SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
  // World rotation is parent times local, so the parent's inverse goes on the left.
  SetLocalRotation(m_Parent ? Inverse(m_Parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetWorldPose(const Pose& pose) {
  SetPosition(Vector3(pose.Matrix[3]));
  SetRotation(pose.Rotation);
  // A world scale of 6 under a parent of scale 2 needs a local 3. On an axis where the parent's
  // scale is zero no local value could restore it, so the present one stays.
  SetLocalScale(m_Parent ? Divide(pose.Scale, m_Parent->WorldScale(), m_LocalScale) : pose.Scale);
}

Vector3 SceneObject::Forward() const { return Rotation() * kForward; }
Vector3 SceneObject::Right() const { return Rotation() * kRight; }
Vector3 SceneObject::Up() const { return Rotation() * kUp; }

void SceneObject::LookAt(Vector3 point, Vector3 up) {
  if (const Vector3 direction = Normalized(point - Position()); direction != kZero) {
    SetRotation(LookRotation(direction, up));
  }
}

void SceneObject::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  const Quaternion turn = AngleAxis(degrees, axis);
  // Turns the offset from the point: half a turn about the y axis through (1, 0, 0) takes (3, 0,
  // 0) to (-1, 0, 0).
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

Vector3 SceneObject::TransformPoint(Vector3 local) const { return Vector3(WorldMatrix() * Vector4(local, 1)); }

// Undoes one level at a time from the root down, with no matrix inverse, which would not exist for
// a zero scale. Under a root at x = 1 with scale 2 and no rotation, world x = 7 becomes (7 - 1) /
// 2 = 3.
Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
  const Vector3 inParent = m_Parent ? m_Parent->InverseTransformPoint(world) : world;
  return Divide(Inverse(m_LocalRotation) * (inParent - m_LocalPosition), m_LocalScale, kZero);
}

Vector3 SceneObject::TransformDirection(Vector3 local) const { return Rotation() * local; }
Vector3 SceneObject::InverseTransformDirection(Vector3 world) const { return Inverse(Rotation()) * world; }

}  // namespace engine
