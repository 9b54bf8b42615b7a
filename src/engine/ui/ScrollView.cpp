#include "engine/ui/ScrollView.h"

#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr float SpeedLeftAfterASecond = 0.1f;
constexpr float RestingSpeed = 5;
// Per second: how fast an overshoot shrinks, and how fast motion dies within one.
constexpr float SpringRate = 12;
constexpr float OvershootDrag = 30;
constexpr float VelocitySmoothing = 20;

// How far the content follows a finger that is `excess` beyond the end: ever less, and never a whole view.
float Resisted(float excess, float viewSize) {
  return viewSize > 0 ? excess * viewSize / (2 * viewSize + 2 * std::abs(excess)) : 0;
}

}  // namespace

void ScrollView::Fields(Archive& archive) {
  archive("Content", Content);
  archive("Horizontal", Horizontal);
  archive("Vertical", Vertical);
  archive("Movement", Movement);
  archive("Inertia", Inertia);
  archive("WheelStep", WheelStep);
}

void ScrollView::Check(std::vector<std::string>& problems) {
  if (!Content) problems.emplace_back("a scroll view needs its Content");
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  _dragging = true;
  // Where the finger landed: what it moved before this became a drag, which may be the whole of it, counts.
  _grabPoint = ScreenToLocal(*Content->Parent(), event.PressPosition);
  _grabbedAt = Content->Position().XY();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_dragging) return;
  const SceneObject& view = *Content->Parent();
  Vec2 position = _grabbedAt + (ScreenToLocal(view, event.Position) - _grabPoint) * FreeAxes();
  const Vec2 back = WayBack(position);
  position += back;
  if (Movement == ScrollMovement::Elastic) {
    position -= {Resisted(back.X, view.LocalRect().Width()), Resisted(back.Y, view.LocalRect().Height())};
  }
  if (const float seconds = Time::UnscaledDelta(); Inertia && seconds > 0) {
    _velocity = Lerp(_velocity, (position - Content->Position().XY()) / seconds, seconds * VelocitySmoothing);
  }
  MoveContent(position);
}

void ScrollView::OnWheel(float notches) {
  StopMovement();
  const Vec2 position =
      Content->Position().XY() + (Vertical ? Vec2{0, -1} : Vec2{1, 0}) * (notches * WheelStep);
  MoveContent(position + WayBack(position));
}

void ScrollView::OnDisable() {
  _dragging = false;
  StopMovement();
}

void ScrollView::OnLateUpdate() {
  if (_dragging || !Content) return;
  if (Horizontal) Coast(Axis::Horizontal, Time::UnscaledDelta());
  if (Vertical) Coast(Axis::Vertical, Time::UnscaledDelta());
}

void ScrollView::Coast(Axis axis, float seconds) {
  float speed = Along(_velocity, axis);
  Vec2 position = Content->Position().XY() + WithAlong({}, axis, speed * seconds);
  const float back = Along(WayBack(position), axis);
  if (back == 0) {
    speed *= std::pow(SpeedLeftAfterASecond, seconds);
  } else if (Movement == ScrollMovement::Clamped || std::abs(back) < 0.5f) {
    position += WithAlong({}, axis, back);
    speed = 0;
  } else {
    position += WithAlong({}, axis, back * (1 - std::exp(-SpringRate * seconds)));
    speed *= std::exp(-OvershootDrag * seconds);
  }
  _velocity = WithAlong(_velocity, axis, std::abs(speed) < RestingSpeed ? 0 : speed);
  MoveContent(position);
}

Vec2 ScrollView::WayBack(Vec2 position) const {
  const Rect view = Content->Parent()->LocalRect();
  const Vec2 size = Content->LocalRect().Size() * Content->Scale().XY();
  const Vec2 extent{std::max(size.X, view.Width()), std::max(size.Y, view.Height())};
  const Vec2 pivot = Content->LocalPosition().XY() + position - Content->Position().XY();
  const Vec2 low = pivot - extent * Content->Pivot();
  const Vec2 lowest = view.Max - extent;
  return (Vec2{Clamp(low.X, lowest.X, view.Min.X), Clamp(low.Y, lowest.Y, view.Min.Y)} - low) * FreeAxes();
}

void ScrollView::MoveContent(Vec2 position) {
  // Rounding must not keep a resting list, and all that is in it, moving.
  if (Distance(position, Content->Position().XY()) > 0.01f)
    Content->SetPosition({position, Content->Position().Z});
}

}  // namespace engine
