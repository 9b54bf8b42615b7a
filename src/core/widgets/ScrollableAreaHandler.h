#pragma once

#include "core/widgets/ScrollableArea.h"
#include "engine/Kernel.h"
#include "engine/tween/Curve.h"

namespace moonmill {

// Slides its object, a strip of pages, sideways so that a chosen page shows. The pages are those below it at
// its first frame.
class ScrollableAreaHandler : public engine::Component {
 public:
  enum class ScrollState { SystemDisable, Idle, Scrolling };

  int StartingIndexPosition = 0;
  // From 0 to 1; the scroll ends when it gives exactly 1.
  engine::Curve PositionCurve;
  float AnimationSpeed = 0;
  // What `AddPanel` makes.
  std::string NewAreaName;
  float NewAreaHorizontalSize = 0;
  engine::Prefab ScrollableAreaTemplate;
  engine::Event<int> OnScrollComplete;
  engine::Event<int> OnScrollStart;

  void Fields(engine::Archive& archive) override;
  void Check(std::vector<std::string>& problems) override;

  // Ignored while a scroll is running.
  void ScrollToArea(int areaIndex);
  void SetState(ScrollState newState) { _currentState = newState; }
  // Nothing when either page does not exist.
  std::optional<float> TryGetDistanceToArea(int indexA, int indexB) const;
  void SetHorizontalPosition(float position);
  void AddPanel();
  // Held, a running scroll stands still, so that what is under a finger stays there; let go, it ends on
  // whichever page is then nearest. A scroll asked for while held runs.
  void Hold(bool held);

 private:
  void OnStart() override;
  void OnDisable() override;
  engine::Routine Scroll(float from, float to);
  void FinishScroll();
  int NearestArea() const;

  std::vector<engine::Ref<ScrollableArea>> _scrollableAreas;
  // While scrolling, the page being scrolled to.
  int _currentAreaIndex = 0;
  ScrollState _currentState = ScrollState::SystemDisable;
  engine::RoutineHandle _scroll;
  // A scroll stopped by `Hold`.
  bool _halted = false;
};

}  // namespace moonmill
