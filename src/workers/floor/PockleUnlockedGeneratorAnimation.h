#pragma once

#include <deque>
#include <map>

#include "core/panels/PanelModel.h"
#include "core/startup/LoadableSingleton.h"
#include "engine/Kernel.h"
#include "workers/floor/PockleUnlockAnimation.h"

namespace moonmill {

// Shows each Pockle arriving at its machine, once, when no dialog is in the way. It must load before the
// machines, which register their shows with it.
class PockleUnlockedGeneratorAnimation : public LoadableSingleton<PockleUnlockedGeneratorAnimation> {
 public:
  // The queue of shows has been played to its end.
  static inline engine::Event<> OnAnimationComplete;

  void StartLoading() override;

  bool IsAnimationPendingForPockle(const std::string& pockleId);
  void SetPockleAnimationAsSeen(const std::vector<std::string>& pockleIds);
  // The first registration of a Pockle wins.
  void PockleCachedAnimationBehaviour(const std::string& pockleId,
                                      engine::Ref<PockleUnlockAnimation> animation);
  // Queues the shows of the workers that have had none, and marks those seen at once.
  void TryRunAnimation();

 private:
  std::vector<std::string>& PocklesAlreadySeen();
  std::vector<engine::Ref<PockleUnlockAnimation>> GetAnimationsToRun();
  void PanelHidden(const PanelModel& panel, int managerId);
  void Animate();
  void ShowEnded();

  std::map<std::string, engine::Ref<PockleUnlockAnimation>> _pockleUnlockAnimationById;
  std::optional<std::vector<std::string>> _pocklesAlreadySeen;
  std::deque<engine::Ref<PockleUnlockAnimation>> _filteredPockles;
  // From the request for a turn until the end of the last show.
  bool _isBusy = false;
};

}  // namespace moonmill
