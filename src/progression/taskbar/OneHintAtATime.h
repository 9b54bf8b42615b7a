#pragma once

#include "engine/Kernel.h"
#include "engine/base/Static.h"
#include "engine/ui/Image.h"

namespace moonmill {

// On a hint pointer of the task bar: of those shown, only the one that has waited longest is drawn, so that
// two finished tasks never point at once and the player knows which to collect first. When it goes, the
// next is drawn.
class OneHintAtATime : public engine::Component {
 public:
  engine::Ref<engine::Image> Picture;

  void Fields(engine::Archive& archive) override { archive("Picture", Picture); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  static void DrawFirstOnly();

  static inline engine::Static<std::vector<engine::Ref<OneHintAtATime>>> _shown;
};

}  // namespace moonmill
