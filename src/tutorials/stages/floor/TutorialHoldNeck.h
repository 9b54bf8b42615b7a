#pragma once

#include "engine/Kernel.h"
#include "factory/bottles/Bottleneck.h"
#include "factory/bottles/GlimmetDestroyer.h"
#include "tutorials/TutorialStageModel.h"

namespace moonmill {

// While the tap lessons speak of the heap in the bottle, its necks rest almost shut and the eater does not
// tap them itself: the pieces wait for the player's taps, and each tap lets a mouthful through.
class TutorialHoldNeck : public engine::Component {
 public:
  std::vector<std::string> Stages;
  // Narrower than a piece.
  float HeldWidth = 0.3f;
  // How far, and for how long, a tap opens a held neck: the pieces need a moment to fall through.
  float HeldTapIncrement = 1.2f;
  float HeldTapSeconds = 0.3f;

  void Fields(engine::Archive& archive) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void StageStarted(const std::string& tutorialId, const TutorialStageModel& stage);
  void Hold(bool held);
  static void Rest(Bottleneck& neck);

  static constexpr float Forever = 1e9f;

  // What was held, with its own setting.
  struct HeldNeck {
    engine::Ref<Bottleneck> Neck;
    float Width;
    float TapIncrement;
    float TapSeconds;
  };
  std::vector<HeldNeck> _necks;
  std::vector<std::pair<engine::Ref<GlimmetDestroyer>, float>> _eaters;
  bool _held = false;
};

}  // namespace moonmill
