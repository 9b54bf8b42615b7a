/*
 * Waits for the first purchase of GeneratorName, and listens for it only after its own stage has
 * started with none owned. The purchase completes the stage and goes back on the front layer, and
 * the closing of the reveal then raises the next trigger. Highlighting can first scroll the floor
 * to the machine, in which case the item is lifted by the scroll's callback.
 */
#include "tutorials/stages/floor/TutorialUnlockGenerator.h"

#include "core/panels/PanelsEvents.h"
#include "factory/camera/Scroll.h"
#include "factory/generators/GlimmetGeneratorManager.h"
#include "factory/machines/GlimmetGenerator.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "tutorials/TutorialsEvents.h"
#include "tutorials/chapters/TutorialTrigger_01.h"

namespace moonmill {

void TutorialUnlockGenerator::Fields(engine::Archive& archive) {
  TutorialStageWithPointerGameplay::Fields(archive);
  archive("StageName", StageName);
  archive("GeneratorName", GeneratorName);
  archive("ScrollToGenerator", ScrollToGenerator);
  archive("ScrollTime", ScrollTime);
  archive("ScrollEase", ScrollEase);
}

void TutorialUnlockGenerator::OnEnable() {
  TutorialStageWithPointerGameplay::OnEnable();
  _whileEnabled.Add(TutorialsEvents::OnStageStarted, this, &TutorialUnlockGenerator::StageStarted);
}

void TutorialUnlockGenerator::StageStarted(const std::string& tutorialId, const TutorialStageModel& stage) {
  if (tutorialId != TutorialId || stage.Name != StageName) return;
  if (GeneratorManager::Instance->GetGeneratorAmount(GeneratorName) > 0) return;
  _whileEnabled.Add(GeneratorManager::OnGeneratorFirstPurchase, this,
                    &TutorialUnlockGenerator::FirstPurchase);
}

void TutorialUnlockGenerator::HighlightItem(engine::Ref<engine::SceneObject> item, bool translatePos) {
  // The scroll may call this after HighlightItem has returned, so the arguments are captured by
  // value, and a stage disabled in the meantime lifts nothing.
  const auto lift = [=, this] {
    if (ActiveAndEnabled()) TutorialStageWithPointerGameplay::HighlightItem(item, translatePos);
  };
  if (!ScrollToGenerator) return lift();
  if (const auto machine =
          GlimmetGeneratorManager::Current()->GetInstantiatedGlimmetGenerator(GeneratorName)) {
    Scroll::Instance->SetScrollPosition(machine->Object().WorldPosition(), ScrollTime, ScrollEase,
                                        {this, lift});
  }
}

void TutorialUnlockGenerator::FirstPurchase(const std::string& generatorName) {
  if (generatorName != GeneratorName) return;
  // Added to the event itself and not through _whileEnabled, so that it does not depend on the
  // stage staying enabled after completion; RevealClosed removes it.
  GlimmetRevealPanel::OnRevealClosed.Add(this, &TutorialUnlockGenerator::RevealClosed);
  HandleStageCompletion();
  PanelsEvents::Back(FrontLayer);
}

void TutorialUnlockGenerator::RevealClosed() {
  GlimmetRevealPanel::OnRevealClosed.RemoveAll(this);
  TutorialTrigger_01::OnTriggerModel.Raise("01_02");
}

}  // namespace moonmill
