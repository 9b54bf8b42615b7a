/*
 * Slides a strip of pages by setting its X to minus the summed widths of the pages before the
 * chosen one. The start collects the pages and enters Idle only if the setup works; in
 * SystemDisable, scroll requests are refused. An accepted request moves the state to Scrolling and
 * runs a routine that ends in FinishScroll, as do a disable in mid-scroll and a request on an
 * inactive object. Hold can stop that routine and later start another towards the nearest page.
 */
#include "core/widgets/ScrollableAreaHandler.h"

#include "core/helpers/LogHelper.h"

namespace moonmill {

void ScrollableAreaHandler::Fields(engine::Archive& archive) {
  archive("StartingIndexPosition", StartingIndexPosition);
  archive("PositionCurve", PositionCurve);
  archive("AnimationSpeed", AnimationSpeed);
  archive("NewAreaName", NewAreaName);
  archive("NewAreaHorizontalSize", NewAreaHorizontalSize);
  archive("ScrollableAreaTemplate", ScrollableAreaTemplate);
  archive.Action("ScrollToArea", &ScrollableAreaHandler::ScrollToArea);
}

void ScrollableAreaHandler::Check(std::vector<std::string>& problems) {
  if (AnimationSpeed <= 0 || PositionCurve.Evaluate(PositionCurve.EndTime()) != 1) {
    problems.emplace_back(
        "a scroll ends only with a positive AnimationSpeed and a PositionCurve that ends on 1");
  }
}

void ScrollableAreaHandler::OnStart() {
  _scrollableAreas = Object().GetAllInChildren<ScrollableArea>();
  // This can run before the checks below, since with no pages it gives nothing. A check that fails
  // leaves the state untouched, so ScrollToArea goes on refusing.
  const std::optional<float> distance = TryGetDistanceToArea(0, StartingIndexPosition);
  if (_scrollableAreas.empty()) {
    LogHelper::LogWarning("Unable to initialize Scrollable area. Null ScrollableArea component");
  } else if (PositionCurve.Empty()) {
    LogHelper::LogWarning("Unable to initialize Scrollable area. Empty position animation curve keys");
  } else if (!distance) {
    LogHelper::LogWarning("Fail trying to get distance to area");
  } else {
    SetHorizontalPosition(-*distance);
    _currentAreaIndex = StartingIndexPosition;
    SetState(ScrollState::Idle);
  }
}

void ScrollableAreaHandler::OnDisable() {
  // Cleared first, or a later `Hold(false)` would start moving a strip whose scroll was already
  // finished here.
  _halted = false;
  // A scroll cut short would otherwise leave every later request ignored.
  if (_currentState != ScrollState::Scrolling) return;
  _scroll.Stop();
  FinishScroll();
}

void ScrollableAreaHandler::ScrollToArea(int areaIndex) {
  if (_currentState == ScrollState::SystemDisable) {
    LogHelper::LogWarning("Unable to scroll to area. Scrollable Area Handler with error");
    return;
  }
  if (_currentState == ScrollState::Scrolling || areaIndex == _currentAreaIndex) return;

  const std::optional<float> from = TryGetDistanceToArea(0, _currentAreaIndex);
  const std::optional<float> to = TryGetDistanceToArea(0, areaIndex);
  // A negative index needs its own test, because TryGetDistanceToArea treats it as the start of
  // the strip and gives 0.
  if (areaIndex < 0) {
    LogHelper::LogWarning("Unable to show area. Invalid area index");
  } else if (!from) {
    LogHelper::LogWarning("Unable to run scroll behaviour. Fail trying to get starting position value");
  } else if (!to) {
    LogHelper::LogWarning("Unable to run scroll behaviour. Fail trying to get ending position value");
  } else {
    OnScrollStart.Raise(areaIndex);
    SetState(ScrollState::Scrolling);
    _currentAreaIndex = areaIndex;
    if (ActiveAndEnabled()) {
      _scroll = StartRoutine(Scroll(*from, *to));
    } else {
      FinishScroll();
    }
  }
}

engine::Routine ScrollableAreaHandler::Scroll(float from, float to) {
  const double began = engine::Time::Now();
  float elapsed = 0;
  while (true) {
    // Adding the whole time so far in each frame makes the motion speed up.
    elapsed += static_cast<float>(engine::Time::Now() - began);
    const float progress = PositionCurve.Evaluate(elapsed * AnimationSpeed);
    if (progress == 1) break;
    // The strip moves left to show later pages, hence the minus. Progress above 1 overshoots: from
    // 0 to 200, a progress of 1.1 gives an X of -220.
    SetHorizontalPosition(-engine::LerpUnclamped(from, to, progress));
    co_await engine::NextFrame();
  }
  // The loop leaves before placing the strip for a progress of 1, so the exact end position is set
  // here.
  FinishScroll();
}

void ScrollableAreaHandler::Hold(bool held) {
  // The state stays Scrolling while halted, so ScrollToArea keeps ignoring requests until the
  // release.
  if (held && _currentState == ScrollState::Scrolling && !_halted) {
    _scroll.Stop();
    _halted = true;
  }
  // The exchange runs only on a release and clears the flag, so a second release, or one with
  // nothing halted, does nothing.
  if (held || !std::exchange(_halted, false)) return;
  _currentAreaIndex = NearestArea();
  _scroll =
      StartRoutine(Scroll(-Object().Position().X, TryGetDistanceToArea(0, _currentAreaIndex).value_or(0)));
}

int ScrollableAreaHandler::NearestArea() const {
  int nearest = _currentAreaIndex;
  float nearestGap = std::numeric_limits<float>::infinity();
  for (int area = 0; area < std::ssize(_scrollableAreas); ++area) {
    // X is minus the distance scrolled, so the sum tells how far a page is from showing. With
    // three pages of width 100 and X at -130, the gaps are 130, 30 and 70, and page 1 wins.
    const float gap = std::abs(TryGetDistanceToArea(0, area).value_or(0) + Object().Position().X);
    // Of pages at one place, such as one of no width and the next, the last is the one that shows.
    if (gap <= nearestGap) {
      nearest = area;
      nearestGap = gap;
    }
  }
  return nearest;
}

void ScrollableAreaHandler::FinishScroll() {
  SetHorizontalPosition(-TryGetDistanceToArea(0, _currentAreaIndex).value_or(0));
  // Idle comes before the event, so that a listener may ask for the next scroll at once.
  SetState(ScrollState::Idle);
  OnScrollComplete.Raise(_currentAreaIndex);
}

// Signed: with page widths of 100, 200 and 50, going from 0 to 2 gives 300 and from 2 to 0 gives
// -300. An empty reference adds no width.
std::optional<float> ScrollableAreaHandler::TryGetDistanceToArea(int indexA, int indexB) const {
  if (_scrollableAreas.empty() || std::max(indexA, indexB) >= std::ssize(_scrollableAreas))
    return std::nullopt;
  const auto startOf = [this](int index) {
    float start = 0;
    for (int page = 0; page < index; ++page) {
      if (_scrollableAreas[page]) start += _scrollableAreas[page]->GetAreaSize().X;
    }
    return start;
  };
  return startOf(indexB) - startOf(indexA);
}

void ScrollableAreaHandler::SetHorizontalPosition(float position) {
  Object().SetPosition({position, Object().Position().Y, Object().Position().Z});
}

void ScrollableAreaHandler::AddPanel() {
  if (NewAreaName.empty()) {
    LogHelper::LogWarning("Unable to create a new panel. Null or empty new panel name");
  } else if (!ScrollableAreaTemplate) {
    LogHelper::LogWarning("Unable to create a new panel. Null prefab reference in inspector");
  } else {
    const auto page = engine::Instantiate(ScrollableAreaTemplate, Object());
    page->Name = "ScrollableArea - " + NewAreaName;
    // The template must carry a LayoutElement. The page can be scrolled to only if it is in place
    // when OnStart gathers the pages, as nothing here adds it to `_scrollableAreas`.
    page->Get<engine::LayoutElement>()->PreferredWidth = NewAreaHorizontalSize;
  }
}

}  // namespace moonmill
