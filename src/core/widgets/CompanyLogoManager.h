#pragma once

#include "core/startup/ILoadable.h"
#include "engine/ui/CanvasGroup.h"

namespace moonmill {

// A start-up step that shows the maker's logos, fades them out, and holds the load back for a least time.
class CompanyLogoManager : public ILoadable {
 public:
  engine::Ref<engine::CanvasGroup> Logos;
  float StayTime = 0;
  float FadeoutTime = 0;
  float DelayLoadingBar = 0;
  float MinDelayToLoadNextScene = 0;

  void Fields(engine::Archive& archive) override;
  void StartLoading() override { StartRoutine(ShowLogos()); }

 private:
  engine::Routine ShowLogos();
};

}  // namespace moonmill
