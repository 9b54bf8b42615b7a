/*
 * Fills the console's dropdowns and turns its selections and typed amounts into game changes.
 * `Initialize` gathers the options from the tutorial and item managers, the optional extension and
 * the fixed time scales, and the button actions later read back what is selected. Resources and
 * items are given as transactions, and time warps go to the resource generation manager. Both ways
 * of skipping tutorials share `Skip`, which also tells the extension, and finish with
 * `ReloadIfAsked`.
 */
#include "shell/developer/SdkCheatsDialog.h"
#include "factory/tick/ResourceGenerationManager.h"

#include <vector>

#include "core/helpers/LogHelper.h"
#include "core/scenes/DunmoreSceneManager.h"
#include "data/items/ItemsManager.h"
#include "data/player/CurrencyKeys.h"
#include "data/player/PlayerManager.h"
#include "data/transactions/CurrencyTransaction.h"
#include "data/transactions/ItemTransaction.h"
#include "engine/serial/NumberText.h"
#include "shell/developer/CheatsManager.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill::sdk {

namespace {

// 0 for anything but a whole number.
int32_t AmountIn(const engine::TextField& field) { return engine::ParseInt32(field.Text()).value_or(0); }

}  // namespace

void CheatsDialog::Fields(engine::Archive& archive) {
  archive("CheatsExtension", CheatsExtension);
  archive("ReloadSceneOnSkip", ReloadSceneOnSkip);
  archive("TutorialsDropdowns", TutorialsDropdowns);
  archive("ResourcesDropdowns", ResourcesDropdowns);
  archive("ResourcesInputField", ResourcesInputField);
  archive("TimewarpInputField", TimewarpInputField);
  archive("ItemsDropdowns", ItemsDropdowns);
  archive("ItemsInputField", ItemsInputField);
  archive("TimeScalesDropdown", TimeScalesDropdown);
  archive.Action("CloseCheats", &CheatsDialog::CloseCheats);
  archive.Action("SkipAllTutorials", &CheatsDialog::SkipAllTutorials);
  archive.Action("SkipTutorial", &CheatsDialog::SkipTutorial);
  archive.Action("GiveResources", &CheatsDialog::GiveResources);
  archive.Action("ApplyTimewarp", &CheatsDialog::ApplyTimewarp);
  archive.Action("GiveItems", &CheatsDialog::GiveItems);
  archive.Action("ApplyTimeScale", &CheatsDialog::ApplyTimeScale);
  archive.Action("ResetTimeScale", &CheatsDialog::ResetTimeScale);
}

// Must run before the dropdowns are used, as they get their options here. The lists are taken
// once, so a tutorial or item added later won't appear in them.
void CheatsDialog::Initialize() {
  std::vector<std::string> tutorials, items, timeScales;
  for (const auto& tutorial : TutorialsManager::Instance->Tutorials) tutorials.push_back(tutorial.TutorialId);
  std::vector<std::string> resources =
      CheatsExtension ? CheatsExtension->GetResources() : std::vector<std::string>();
  // Goes in front of the extension's resources, so there is something to pick even without an
  // extension.
  resources.insert(resources.begin(), CurrencyKeys::Hard);
  for (const auto& item : ItemsManager::Instance->GetAllItems()) items.push_back(item->ItemName);
  // Keeps the order of `TimeScales`, since `ApplyTimeScale` uses the dropdown's value as an index
  // into it.
  for (const float scale : TimeScales) timeScales.push_back(FloatToString(scale));

  TutorialsDropdowns->SetOptions(std::move(tutorials));
  ResourcesDropdowns->SetOptions(std::move(resources));
  ItemsDropdowns->SetOptions(std::move(items));
  TimeScalesDropdown->SetOptions(std::move(timeScales));
}

void CheatsDialog::CloseCheats() { CheatsManager::Instance->CloseConsole(); }

void CheatsDialog::SkipAllTutorials() {
  // Each tutorial goes through `Skip`, so the extension hears of each one, and then once more of
  // the whole.
  for (auto& tutorial : TutorialsManager::Instance->Tutorials) Skip(tutorial);
  if (CheatsExtension) CheatsExtension->SkipAllTutorials();
  ReloadIfAsked();
}

void CheatsDialog::SkipTutorial() {
  const std::string id = TutorialsDropdowns->SelectedText();
  // With nothing selected there is no skip and no reload either.
  if (id.empty()) return;
  if (const auto tutorial = TutorialsManager::Instance->GetTutorial(id)) Skip(*tutorial);
  ReloadIfAsked();
}

void CheatsDialog::GiveResources() {
  // Empty or non-numeric text reads as 0, so the test for a positive amount refuses it along with
  // negative numbers.
  const int32_t amount = AmountIn(*ResourcesInputField);
  if (amount > 0) CurrencyTransaction(ResourcesDropdowns->SelectedText(), amount).ApplyTransaction("", true);
}

void CheatsDialog::ApplyTimewarp() {
  const int32_t seconds = AmountIn(*TimewarpInputField);
  if (seconds <= 0) return;
  // A scene may have no such manager; the cheat then leaves a warning in the log and changes
  // nothing.
  if (ResourceGenerationManager::Instance) {
    ResourceGenerationManager::Instance->ApplyTimewarp(seconds, true);
  } else {
    LogHelper::LogWarning("No time warp: this scene has no ResourceGenerationManager");
  }
}

void CheatsDialog::GiveItems() {
  const std::string itemName = ItemsDropdowns->SelectedText();
  const int32_t amount = AmountIn(*ItemsInputField);
  // The item list can be empty, so the name is checked too. `GiveResources` doesn't check, as its
  // list holds at least the hard currency.
  if (amount > 0 && !itemName.empty()) ItemTransaction(itemName, amount, true).ApplyTransaction("", true);
}

// Value 3 sets a scale of 2, and `at` throws for a value outside the array. The scale stays until
// it is set again, for instance by `ResetTimeScale`.
void CheatsDialog::ApplyTimeScale() { engine::Time::SetScale(TimeScales.at(TimeScalesDropdown->Value())); }

void CheatsDialog::ResetTimeScale() { engine::Time::SetScale(1); }

std::string CheatsDialog::FloatToString(float f) { return engine::NumberText(f); }

void CheatsDialog::Skip(TutorialHandler& tutorial) {
  TutorialsManager::Instance->SkipTutorial(tutorial.TutorialId);
  if (CheatsExtension) CheatsExtension->TutorialSkipped(tutorial);
}

// Never the scene before this one: that may be the boot scene, which would make a second player store.
// The scene's managers hold what was earned since the last save, so they are saved first.
void CheatsDialog::ReloadIfAsked() {
  if (!ReloadSceneOnSkip->IsOn()) return;
  PlayerManager::Instance->SaveLocalFile();
  DunmoreSceneManager::LoadScene(DunmoreSceneManager::GetActiveScene());
}

}  // namespace moonmill::sdk
