#pragma once

#include "tutorials/highlights/TutorialHighlightItem.h"

namespace moonmill {

// Keeps a highlight on only in the row of one generator, or of one Pockle.
class TutorialHightlightItemGenerator : public engine::Component {
 public:
  engine::Ref<TutorialHighlightItem> HighlightItem;
  std::string GeneratorName;

  void Fields(engine::Archive& archive) override {
    archive("HighlightItem", HighlightItem);
    archive("GeneratorName", GeneratorName);
  }

  void InitializeTutorialHighlight(const std::string& name) {
    HighlightItem->SetEnabled(name == GeneratorName);
  }
};

}  // namespace moonmill
