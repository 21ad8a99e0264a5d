/*
 * Turns a list of positions, or the recent path of an object, into ribbon points and queues them
 * once for each material. Lines and trails differ only in where their points come from; both end
 * in SubmitThrough. A trail records marks in OnLateUpdate, and its Submit reads them without
 * changing them.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/draw_queue.h"

namespace engine {
namespace {

const Registered<RibbonRenderer, LineRenderer, TrailRenderer> kTypes;

}  // namespace

void RibbonRenderer::Describe(Type<RibbonRenderer>& type) {
  type.Base<Renderer>();
  type.Field("StartWidth", &RibbonRenderer::StartWidth);
  type.Field("EndWidth", &RibbonRenderer::EndWidth);
  type.Field("StartColor", &RibbonRenderer::StartColor);
  type.Field("EndColor", &RibbonRenderer::EndColor);
}

void RibbonRenderer::SubmitThrough(DrawQueue& queue, std::span<const Vector3> points) const {
  // Holds the length of the path up to each point. The leading zero keeps back() valid even
  // without points.
  std::vector<float> reached = {0};
  for (std::size_t i = 1; i < points.size(); ++i) reached.push_back(reached.back() + Distance(points[i - 1], points[i]));
  // Fewer than two points, or points all in one place, have no length to divide by.
  if (reached.back() == 0) return;

  std::vector<RibbonPoint> ribbon;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Progress goes by distance, not by point count. Steps of 3 and 1 give u = 0, 0.75 and 1, so a
    // width from 2 to 0 is 0.5 at the middle point.
    const float u = reached[i] / reached.back();
    ribbon.push_back({points[i], Lerp(StartWidth, EndWidth, u), u, Lerp(StartColor, EndColor, u)});
  }
  for (const std::shared_ptr<Material>& material : Materials()) {
    if (material) queue.AddRibbon(ribbon, *material);
  }
}

MaterialList RibbonRenderer::DefaultMaterials() const { return {Assets::Require<Material>("Beam")}; }

void LineRenderer::Describe(Type<LineRenderer>& type) {
  type.Base<RibbonRenderer>();
  type.Field("Positions", &LineRenderer::Positions);
  type.Field("UseWorldSpace", &LineRenderer::UseWorldSpace);
}

void LineRenderer::Submit(DrawQueue& queue) const {
  if (UseWorldSpace) return SubmitThrough(queue, Positions);
  std::vector<Vector3> points;
  for (const Vector3& position : Positions) points.push_back(Owner()->TransformPoint(position));
  SubmitThrough(queue, points);
}

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
  type.Base<RibbonRenderer>();
  type.Field("Lifetime", &TrailRenderer::Lifetime);
  type.Field("MinPointDistance", &TrailRenderer::MinPointDistance);
}

// Walks from the object back through the marks, newest first, until the lifetime is used up. At
// time 10 with a lifetime of 0.3 the cut-off is 9.7; between marks of 9.8 and 9.6 the share is
// 0.5, so the tail ends halfway.
void TrailRenderer::Submit(DrawQueue& queue) const {
  const double cutOff = Time::Now() - Lifetime;
  std::vector<Vector3> points = {Owner()->Position()};
  double newer = Time::Now();
  for (auto mark = m_Marks.rbegin(); mark != m_Marks.rend() && newer > cutOff; ++mark) {
    // The tail slides along the oldest stretch instead of dropping it whole.
    const float share = mark->LeftAt >= cutOff ? 1 : static_cast<float>((newer - cutOff) / (newer - mark->LeftAt));
    // A mark where the last point already is adds no length and is skipped, but its time still
    // counts.
    if (mark->Position != points.back()) points.push_back(Lerp(points.back(), mark->Position, share));
    newer = mark->LeftAt;
  }
  SubmitThrough(queue, points);
}

void TrailRenderer::OnDisabled() {
  RibbonRenderer::OnDisabled();
  // Otherwise the trail would stretch from the old path to wherever the object is enabled next.
  Clear();
}

void TrailRenderer::OnLateUpdate() {
  // A pooled object is parked far away in one step, which is no flight.
  constexpr float kLongestStep = 100;
  const Vector3 position = Owner()->Position();
  if (!m_Marks.empty() && Distance(m_Marks.back().Position, position) > kLongestStep) Clear();
  // Shorter moves leave no mark, yet the trail still reaches the object, as Submit starts from its
  // current position.
  if (m_Marks.empty() || Distance(m_Marks.back().Position, position) >= MinPointDistance) {
    // The trimming below drops the oldest mark only once the second has expired too, because
    // Submit needs one mark beyond the cut-off to place the tail. With a cut-off of 9.7, marks of
    // 9.5, 9.6 and 9.8 lose just the first.
    m_Marks.push_back({position, Time::Now()});
  }
  while (m_Marks.size() > 1 && m_Marks[1].LeftAt < Time::Now() - Lifetime) m_Marks.erase(m_Marks.begin());
}

}  // namespace engine
