/*
 * Scrolls to one page on request and shows, with a pair of objects, whether that page is the
 * current one.
 */
#pragma once

#include "core/widgets/ScrollableAreaHandler.h"

namespace moonmill {

// The dot of one page of a carousel.
class ShopDotButton : public engine::Component {
 public:
  engine::Ref<ScrollableAreaHandler> ScrollableArea;
  int AreaIndex = 0;
  engine::Ref<engine::SceneObject> ActiveDot;
  engine::Ref<engine::SceneObject> InactiveDot;

  void Fields(engine::Archive& archive) override {
    archive("ScrollableArea", ScrollableArea);
    archive("AreaIndex", AreaIndex);
    archive("ActiveDot", ActiveDot);
    archive("InactiveDot", InactiveDot);
    archive.Action("DoScroll", &ShopDotButton::DoScroll);
  }

  // Lights this dot only. The dots of the other pages stay as they are until `SetInactiveDot` is
  // called on them.
  void DoScroll() {
    ScrollableArea->ScrollToArea(AreaIndex);
    SetActiveDot();
  }
  void SetActiveDot() { ShowAsActive(true); }
  void SetInactiveDot() { ShowAsActive(false); }

 private:
  // Exactly one of the two is on afterwards, and both must be set.
  void ShowAsActive(bool active) {
    ActiveDot->SetActive(active);
    InactiveDot->SetActive(!active);
  }
};

}  // namespace moonmill
