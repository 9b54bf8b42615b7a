#pragma once

#include "engine/ui/LayoutElement.h"

namespace moonmill {

// One page of a `ScrollableAreaHandler`. Its size is the one that its layout element prefers.
class ScrollableArea : public engine::Component {
 public:
  engine::Vec2 GetAreaSize() const {
    const auto element = Object().Get<engine::LayoutElement>();
    return {element->PreferredWidth, element->PreferredHeight};
  }

  void Check(std::vector<std::string>& problems) override {
    if (!Object().Get<engine::LayoutElement>()) problems.emplace_back("a page needs a LayoutElement");
  }
};

}  // namespace moonmill
