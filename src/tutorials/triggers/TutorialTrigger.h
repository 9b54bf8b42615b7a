#pragma once

#include "core/panels/PanelModel.h"
#include "engine/ui/PointerHandlers.h"
#include "tutorials/triggers/TutorialTriggerModel.h"

namespace moonmill {

// Asks for tutorial stages at the moments that its rules name. The tutorial decides whether one starts.
class TutorialTrigger : public engine::Component,
                        public engine::PointerHandler,
                        public engine::ColliderPointerHandler {
 public:
  std::vector<TutorialTriggerModel> TriggerModels;

  void Fields(engine::Archive& archive) override { archive("TriggerModels", TriggerModels); }

  // Acts after the rule's delay, unless some stage starts meanwhile.
  virtual void TryTriggerAction(const TutorialTriggerModel& model);
  virtual void TriggerAction(const TutorialTriggerModel& model);
  static bool CanBeTriggerAfter(TutorialTriggerType type);

  void OnPointerClick(const engine::PointerEvent&) override { FireAll(TutorialTriggerType::OnClick); }
  void OnPointerEnter(const engine::PointerEvent&) override { FireAll(TutorialTriggerType::OnEnter); }
  bool WantsTaps() const override;
  void OnColliderPress() override { _mouseIn = true; }
  void OnColliderRelease() override;
  void OnColliderEnter() override;
  void OnColliderExit() override { _mouseIn = false; }

 protected:
  // Overrides call these two first, and the one below last.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { FireAll(TutorialTriggerType::OnDestroy); }
  void OnStart() override { FireAll(TutorialTriggerType::OnStart); }

  virtual void Retrigger(const std::string& tutorialId, const std::string& stageName);
  virtual void Retrigger(const std::string& tutorialId);
  // An index beyond the list fires nothing.
  void FireRule(int index);

 private:
  void FireAll(TutorialTriggerType type);
  void ListenForRetriggers(bool listen);
  void FireWhere(const std::function<bool(const TutorialTriggerModel&)>& applies);
  void EverythingLoaded() { FireAll(TutorialTriggerType::OnEverythingLoaded); }
  void StageIsReady(const std::string& tutorialId, const std::string& stageName) {
    Retrigger(tutorialId, stageName);
  }
  void SomeTutorialCompleted(const std::string& tutorialId) { Retrigger(tutorialId); }
  void SomeStageStarted() { StopAllRoutines(); }
  void PanelShown(const PanelModel& panel, int panelManagerId);
  void PanelHidden(const PanelModel& panel, int panelManagerId);
  engine::Routine TriggerAfterDelay(TutorialTriggerModel model);

  bool _suscribed = false;
  engine::Ref<PanelGameObject> _panelGameObject;
  bool _mouseIn = false;
};

}  // namespace moonmill
