#pragma once

#include "core/layout/VerticalLayoutGroup.h"
#include "engine/ui/ScrollView.h"

namespace moonmill {

class ShopSection;

// On the list of sections: brings one of them to the top of the view.
class ShopScrollToSection : public engine::Component {
 public:
  engine::Ref<engine::ScrollView> ShopScrollRect;

  void Fields(engine::Archive& archive) override { archive("ShopScrollRect", ShopScrollRect); }

  // Once the sections are there.
  void Initialize();
  // An unknown id scrolls to the end.
  void ScrollToSection(const std::string& sectionId);

 private:
  engine::Ref<VerticalLayoutGroup> _layout;
  std::vector<engine::Ref<ShopSection>> _sections;
};

}  // namespace moonmill
