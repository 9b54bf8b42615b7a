/*
 * Shows, animates and hides characters and dialogs that callers name by string. Showing searches
 * the objects taken so far and asks the pool only when none matches. Hiding, and animating a
 * character, search only those already taken, so a character has to be shown once before it can
 * play or leave. ShowDialog, in contrast, takes a missing dialog by itself.
 */
#include "tutorials/characters/TutorialCharacterManager.h"

#include "core/helpers/LogHelper.h"
#include "engine/text/Strings.h"
#include "tutorials/TutorialsEvents.h"

namespace moonmill {

namespace {

// A match needs only to contain `name`: "Fox" finds an object called "Fox(Clone)". Among several
// matches the one taken first wins, and null references are passed over.
template <class T>
engine::Ref<T> FindByName(const std::vector<engine::Ref<T>>& known, const std::string& name) {
  for (const auto& one : known) {
    if (one && one->Object().Name.find(name) != std::string::npos) return one;
  }
  return {};
}

// Setup runs once, when the object is taken, and not when it is found again. If the pool gives
// nothing, or an object without a T, the result is null and nothing is remembered, so the next
// call asks the pool again.
template <class T>
engine::Ref<T> FindOrTake(std::vector<engine::Ref<T>>& known, const std::string& name, ObjectPool& pool,
                          engine::SceneObject& parent) {
  if (const auto found = FindByName(known, name)) return found;
  const auto object = pool.GetObjectForType(name, parent);
  const auto taken = object ? object->Get<T>() : engine::Ref<T>();
  if (!taken) return {};
  taken->Setup();
  return known.emplace_back(taken);
}

}  // namespace

void TutorialCharacterManager::Fields(engine::Archive& archive) {
  archive("CharacterParent", CharacterParent);
  archive("DialogParent", DialogParent);
  archive("Pool", Pool);
}

void TutorialCharacterManager::OnCreate() {
  Singleton::OnCreate();
  if (!CharacterParent) CharacterParent = Object();
  if (!DialogParent) DialogParent = Object();
}

void TutorialCharacterManager::ShowCharacter(const std::string& characterName,
                                             const std::string& dialogPanelName,
                                             const engine::Callback<>& callback) {
  // The result isn't needed here: this runs the dialog's Setup ahead of time, and ShowDialog later
  // finds it by name. A failure is logged only there.
  if (!dialogPanelName.empty()) FindOrTake(_dialogs, dialogPanelName, *Pool, *DialogParent);
  const auto character = FindOrTake(_characters, characterName, *Pool, *CharacterParent);
  if (!character) return LogHelper::LogWarning("Character pooled is null");
  // The true asks for unscaled time, so the slide doesn't depend on the game's time scale.
  character->ShowCharacter(callback, true);
}

void TutorialCharacterManager::HideCharacter(const std::string& characterName,
                                             const engine::Callback<>& callback) {
  const auto character = FindByName(_characters, characterName);
  if (!character) return LogHelper::LogWarning("Character doesn't exists");
  character->HideCharacter(callback, true);
}

void TutorialCharacterManager::PlayAnimation(const std::string& characterName,
                                             const TutorialCharacterAnimationModel& animationModel,
                                             const std::string& dialogPanelName,
                                             const std::string& dialogLocalizationKey, float nextDelay) {
  if (const auto character = FindByName(_characters, characterName)) {
    character->PlayAnimation(animationModel);
  } else {
    LogHelper::LogWarning(engine::Format("Character {0} doesn't exists", characterName));
  }
  // Reached even when the character is missing, so its text can still appear. Both the panel and
  // the key are needed; without either, only the animation plays.
  if (!dialogPanelName.empty() && !dialogLocalizationKey.empty())
    ShowDialog(dialogPanelName, dialogLocalizationKey, nextDelay);
}

void TutorialCharacterManager::ShowDialog(const std::string& dialogPanelName,
                                          const std::string& dialogLocalizationKey, float nextDelay) {
  const auto dialog = FindOrTake(_dialogs, dialogPanelName, *Pool, *DialogParent);
  if (!dialog) return LogHelper::LogWarning(engine::Format("Dialog {0} doesn't exists", dialogPanelName));
  dialog->ShowDialog(dialogLocalizationKey, nextDelay);
  // Sent once the dialog has been told to show, which only starts its growth, so listeners
  // shouldn't count on its final size.
  TutorialsEvents::DialogShown(dialog);
}

void TutorialCharacterManager::HideDialog(const std::string& dialogPanelName,
                                          const engine::Callback<>& callback) {
  const auto dialog = FindByName(_dialogs, dialogPanelName);
  if (!dialog) return LogHelper::LogWarning(engine::Format("Dialog {0} doesn't exists", dialogPanelName));
  dialog->HideDialog(callback);
}

}  // namespace moonmill
