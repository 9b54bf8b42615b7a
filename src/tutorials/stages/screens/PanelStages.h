/*
 * Stages that complete when a panel event reports the panel called PanelName. The template adds
 * that name and its filter to whichever pointer stage is its base, and each concrete stage picks
 * its event on enabling.
 */
#pragma once

#include "core/panels/PanelsEvents.h"
#include "tutorials/stages/TutorialStageWithPointerGameplay.h"

namespace moonmill {

// A stage that waits for something to happen to the panel of one name.
template <class Base>
class PanelStage : public Base {
 public:
  std::string PanelName;

  void Fields(engine::Archive& archive) override {
    Base::Fields(archive);
    archive.Asset<engine::Prefab>("PanelName", PanelName);
  }

 protected:
  void CompleteOnReport(engine::Event<PanelModel, int>& report) {
    // The base depends on the template parameter, so without this-> the compiler would not look
    // for CompleteWhen there.
    this->CompleteWhen(report,
                       [this](const PanelModel& panel, int) { return panel.Config.PanelName == PanelName; });
  }
};

class TutorialOpenPanel : public PanelStage<TutorialStageWithPointer> {
 public:
  bool UseStartedShowing = false;

  void Fields(engine::Archive& archive) override {
    PanelStage::Fields(archive);
    archive("UseStartedShowing", UseStartedShowing);
  }

 private:
  void OnEnable() override {
    PanelStage::OnEnable();
    // The event is chosen once, on enabling, so changing the flag later has no effect until the
    // next enable.
    CompleteOnReport(UseStartedShowing ? PanelsEvents::OnPanelStartShowing : PanelsEvents::OnPanelShown);
  }
};

class TutorialOpenPanelGameplay : public PanelStage<TutorialStageWithPointerGameplay> {
 private:
  void OnEnable() override {
    PanelStage::OnEnable();
    CompleteOnReport(PanelsEvents::OnPanelStartShowing);
  }
};

// Completes as the panel starts to hide, without waiting for it to be gone.
class TutorialClosePanel : public PanelStage<TutorialStageWithPointer> {
 private:
  void OnEnable() override {
    PanelStage::OnEnable();
    CompleteOnReport(PanelsEvents::OnPanelStartHiding);
  }
};

}  // namespace moonmill
