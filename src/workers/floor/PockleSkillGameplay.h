#pragma once

#include "core/widgets/FloatingButton.h"
#include "engine/Kernel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "workers/skills/ISkill.h"

namespace moonmill {

// The skill button beside a machine. Its ring empties while the skill runs and fills while it cools down.
class PockleSkillGameplay : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> TutorialPointer;
  // While cooling down, and when ready.
  std::vector<engine::Color> FillColors;
  engine::Ref<engine::Image> SkillImage;
  engine::Ref<engine::SceneObject> SkillButton;
  engine::Ref<engine::Button> SkillButtonBehaviour;
  engine::Ref<engine::SceneObject> ButtonRotationTransform;
  engine::Ref<engine::SceneObject> ButtonRotationTarget;
  engine::Ref<engine::SceneObject> CooldownTimerContainer;
  engine::Ref<engine::Label> CooldownTimerLabel;
  engine::Ref<FloatingButton> FloatingButtonReference;
  engine::Ref<engine::Image> FillSlider;

  void Fields(engine::Archive& archive) override;
  void Check(std::vector<std::string>& problems) override;

  // `onStateChange` runs whenever the button may have appeared or gone.
  void InitializePockleSkill(const std::string& generatorName, engine::Callback<> onStateChange);
  void UseSkill();
  // Turns the button to its machine's side.
  void Rotate();

 private:
  void OnEnable() override;

  static bool AreSkillsEnabled();
  void SetUp();
  void SetUpSkill(const PocklePtr& pockle);
  void RefreshTutorialPointer();
  void PockleChanged(const std::string& generatorName, const std::string& pockleId);
  void TutorialCompleted(const std::string& tutorialId);
  void TutorialStarted(const std::string& tutorialId);

  engine::Routine RunSkill();
  // `consumed` is the time that has passed since the skill began.
  engine::Routine CoolDown(float consumed);
  void ShowReady();

  std::string _generatorName;
  std::string _pockleId;
  std::shared_ptr<ISkill> _skill;
  engine::Callback<> _onStateChange;
  engine::RoutineHandle _countdown;
  bool _isCounting = false;
  bool _isWaitingForTutorial = false;
};

}  // namespace moonmill
