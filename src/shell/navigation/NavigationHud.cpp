/*
 * Keeps the row of buttons in step with the current screen and lets other code tap or query a
 * button by class. State changes refresh the row at once, completed tutorials only after loading
 * has finished.
 */
#include "shell/navigation/NavigationHud.h"

#include "core/helpers/LogHelper.h"
#include "core/startup/DependencyManager.h"
#include "engine/base/Names.h"
#include "engine/text/Strings.h"
#include "shell/navigation/GameStateManager.h"
#include "shell/navigation/NavigationButton.h"
#include "tutorials/TutorialsEvents.h"

namespace moonmill {

namespace {

// `typeid` on a polymorphic reference gives the object's real class, so a button of a derived
// class does not match its base.
bool IsExactly(const NavigationButton& button, const std::type_info& type) { return typeid(button) == type; }

}  // namespace

void NavigationHud::ForceRefreshHud() {
  for (const auto& button : NavigationButtons) {
    button->Refresh();
    // The mark is optional and is set here, so the buttons' own `Refresh` need not handle it.
    if (button->SelectedMark) button->SelectedMark->SetActive(button->IsSelected());
  }
}

// Without a match this does nothing, and unlike the query below it logs no warning.
void NavigationHud::SelectButtonOfType(const std::type_info& buttonType) {
  for (const auto& button : NavigationButtons) {
    if (IsExactly(*button, buttonType)) button->OnClick();
  }
}

bool NavigationHud::IsButtonOfTypeActive(const std::type_info& buttonType) const {
  for (const auto& button : NavigationButtons) {
    if (IsExactly(*button, buttonType)) return button->IsContentActive();
  }
  LogHelper::LogWarning(engine::Format(
      "Button of type '{0}' not found to check if is active in the hierarchy", engine::TypeName(buttonType)));
  return false;
}

void NavigationHud::OnEnable() {
  GameStateManager::OnGameStateChanged.Add(this, &NavigationHud::ForceRefreshHud);
  TutorialsEvents::OnTutorialCompleted.Add(this, [this] {
    // A save upgrade skips tutorials in mid-load, when a refresh would open a map that is not ready.
    if (DependencyManager::Instance->IsFinished()) ForceRefreshHud();
  });
}

void NavigationHud::OnDisable() {
  GameStateManager::OnGameStateChanged.RemoveAll(this);
  TutorialsEvents::OnTutorialCompleted.RemoveAll(this);
}

}  // namespace moonmill
