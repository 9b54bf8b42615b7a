/*
 * Declares a console separate from `moonmill::CheatsDialog`, with dropdowns and text fields for
 * input and button methods that act on whatever they hold at the time of the press.
 */
#pragma once

#include <array>
#include <string>

#include "engine/Kernel.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "shell/developer/CheatsDialog.h"
#include "shell/developer/CheatsDialogExtension.h"

namespace moonmill::sdk {

// The console that `CheatsManager` opens.
class CheatsDialog : public engine::Component {
 public:
  // Optional.
  engine::Ref<CheatsDialogExtension> CheatsExtension;
  engine::Ref<engine::Toggle> ReloadSceneOnSkip;
  engine::Ref<engine::Dropdown> TutorialsDropdowns;
  engine::Ref<engine::Dropdown> ResourcesDropdowns;
  engine::Ref<engine::TextField> ResourcesInputField;
  engine::Ref<engine::TextField> TimewarpInputField;
  engine::Ref<engine::Dropdown> ItemsDropdowns;
  engine::Ref<engine::TextField> ItemsInputField;
  engine::Ref<engine::Dropdown> TimeScalesDropdown;

  void Fields(engine::Archive& archive) override;

  // `CheatsManager` calls this once, right after making the console and before opening it.
  void Initialize();
  void CloseCheats();
  void SkipAllTutorials();
  void SkipTutorial();
  void GiveResources();
  void ApplyTimewarp();
  void GiveItems();
  void ApplyTimeScale();
  void ResetTimeScale();
  static std::string FloatToString(float f);

 private:
  // A scale's place here is its dropdown value: 0 is quarter speed and 7 is 32 times.
  static constexpr std::array TimeScales{0.25f, 0.5f, 1.0f, 2.0f, 4.0f, 8.0f, 16.0f, 32.0f};

  void Skip(TutorialHandler& tutorial);
  void ReloadIfAsked();
};

}  // namespace moonmill::sdk
