/*
 * Tracks the enabled cameras and converts between world space, clip space and screen pixels. The
 * conversions take position and rotation from the owner, ignoring its scale, and the pixel area
 * from the current display size. HalfViewAt is their common base: it gives the extent of the view
 * at a distance, from which both the projection and the screen conversions follow, so the two stay
 * in agreement.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/display.h"
#include "engine/render/draw_queue.h"

namespace engine {
namespace {

const Registered<Camera> kTypes;

// Holds plain pointers in the order of enabling and owns none of them, so OnDisabled must run
// before a camera is destroyed.
std::vector<Camera*> enabledCameras;

}  // namespace

void Camera::Describe(Type<Camera>& type) {
  type.Field("FieldOfView", &Camera::FieldOfView);
  type.Field("Orthographic", &Camera::Orthographic);
  type.Field("OrthographicSize", &Camera::OrthographicSize);
  type.Field("NearClip", &Camera::NearClip);
  type.Field("FarClip", &Camera::FarClip);
  type.Field("CullingMask", &Camera::CullingMask);
  type.Field("Depth", &Camera::Depth);
  type.Field("ViewportMin", &Camera::ViewportMin);
  type.Field("ViewportMax", &Camera::ViewportMax);
  type.Field("Background", &Camera::Background);
  type.Field("BackgroundColor", &Camera::BackgroundColor);
  type.Field("PostEffects", &Camera::PostEffects);
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras = enabledCameras;
  // The sort is stable, so cameras of equal depth keep the order in which they were enabled.
  std::ranges::stable_sort(cameras, {}, &Camera::Depth);
  return cameras;
}

Handle<Camera> Camera::Main() {
  // False sorts before true, so a tagged camera at depth 3 beats an untagged one at -5. Depth
  // decides among the rest, and a tie goes to the camera enabled first.
  const auto rank = [](const Camera* camera) { return std::pair(camera->Owner()->Tag() != "MainCamera", camera->Depth); };
  return enabledCameras.empty() ? nullptr : std::ranges::min(enabledCameras, {}, rank);
}

void Camera::OnEnabled() { enabledCameras.push_back(this); }

void Camera::OnDisabled() { std::erase(enabledCameras, this); }

Rect Camera::PixelArea() const {
  const Vector2 display(Display::Width(), Display::Height());
  return {ViewportMin * display, ViewportMax * display};
}

Vector2 Camera::HalfViewAt(float distance) const {
  const Rect area = PixelArea();
  // With a field of view of 60 and a distance of 10, half the height is about 5.77, and on a 1920
  // by 1080 area half the width is about 10.26. An orthographic view has the same extent at every
  // distance.
  const float halfHeight = Orthographic ? OrthographicSize : distance * std::tan(FieldOfView * kDegToRad / 2);
  return {halfHeight * area.Width() / area.Height(), halfHeight};
}

Matrix4 Camera::WorldToClip() const {
  // The perspective branch uses only the ratio of the two halves, in which the distance cancels
  // out; the orthographic one uses them as they are.
  const Vector2 half = HalfViewAt(NearClip);
  const Matrix4 projection = Orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, NearClip, FarClip)
                                          : glm::perspective(FieldOfView * kDegToRad, half.x / half.y, NearClip, FarClip);
  // The inverse of the owner's pose: the rightmost factor acts first, moving the camera to the
  // origin before its rotation is undone.
  return projection * glm::translate(glm::mat4_cast(Inverse(Owner()->Rotation())), -Owner()->Position());
}

Viewpoint Camera::View() const {
  const SceneObject& object = *Owner();
  return {WorldToClip(), PixelArea().Size(), object.Position(), object.Right(), object.Up(), object.Forward(), Orthographic};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 local = Inverse(Owner()->Rotation()) * (world - Owner()->Position());
  const Rect area = PixelArea();
  // At distance 0 a perspective view has no extent, and the division below would be by zero.
  // Behind the camera the extent turns negative, which mirrors x and y, so callers must check the
  // sign of the returned z.
  if (local.z == 0 && !Orthographic) return {area.Center(), 0};
  return {area.Center() + Vector2(local) / HalfViewAt(local.z) * area.Size() * 0.5f, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Rect area = PixelArea();
  // Undoes WorldToScreenPoint for the same z. In a perspective view a z of 0 gives the camera's
  // own position for every pixel.
  const Vector2 offset = (Vector2(screen) - area.Center()) / (area.Size() * 0.5f) * HalfViewAt(screen.z);
  return Owner()->Position() + Owner()->Rotation() * Vector3(offset, screen.z);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  // Taking one pixel at both clip planes serves both projections: perspective rays spread from the
  // camera, orthographic ones run parallel. FarClip must exceed NearClip for the direction to
  // point ahead.
  const Vector3 origin = ScreenToWorldPoint({screen, NearClip});
  return {origin, Normalized(ScreenToWorldPoint({screen, FarClip}) - origin)};
}

}  // namespace engine
