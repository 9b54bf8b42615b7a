#pragma once

#include "engine/ui/Layout.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Gives its rectangle the size that the label, image, layout element or group beside it asks for.
class SizeFitter : public Component, public ILayoutController {
 public:
  FitMode HorizontalFit = FitMode::Unconstrained;
  FitMode VerticalFit = FitMode::Unconstrained;

  void Fields(Archive& archive) override;
  void SetLayout(Axis axis) override;
  bool ArrangesChildren() const override { return false; }

 private:
  void OnEnable() override { RequestLayout(Object()); }
};

}  // namespace engine
