#pragma once

#include "core/startup/ILoadable.h"
#include "engine/ui/CanvasGroup.h"

namespace moonmill {

// A start-up step that shows the maker's logos and fades them out. It holds the load back for a least time,
// or with `LoadBeneath` lets the load go on under the logos at once, into the next scene if it must.
class CompanyLogoManager : public ILoadable {
 public:
  engine::Ref<engine::CanvasGroup> Logos;
  float StayTime = 0;
  float FadeoutTime = 0;
  float DelayLoadingBar = 0;
  float MinDelayToLoadNextScene = 0;
  bool LoadBeneath = false;

  void Fields(engine::Archive& archive) override;
  void StartLoading() override;

 private:
  engine::Routine ShowLogos();
};

}  // namespace moonmill
