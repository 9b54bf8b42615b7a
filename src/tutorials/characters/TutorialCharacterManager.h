#pragma once

#include "core/pools/ObjectPool.h"
#include "core/startup/Singleton.h"
#include "tutorials/characters/TutorialCharacter.h"
#include "tutorials/characters/TutorialDialog.h"

namespace moonmill {

// Takes characters and their dialogs from a pool, by name, and keeps them for the life of the scene. A
// missing one is logged, and the callback is not called.
class TutorialCharacterManager : public Singleton<TutorialCharacterManager> {
 public:
  // Both default to this object.
  engine::Ref<engine::SceneObject> CharacterParent;
  engine::Ref<engine::SceneObject> DialogParent;
  engine::Ref<ObjectPool> Pool;

  void Fields(engine::Archive& archive) override;

  // Also gets the dialog ready, if one is named.
  void ShowCharacter(const std::string& characterName, const std::string& dialogPanelName,
                     const engine::Callback<>& callback);
  void HideCharacter(const std::string& characterName, const engine::Callback<>& callback);
  void PlayAnimation(const std::string& characterName, const TutorialCharacterAnimationModel& animationModel,
                     const std::string& dialogPanelName, const std::string& dialogLocalizationKey,
                     float nextDelay);
  void ShowDialog(const std::string& dialogPanelName, const std::string& dialogLocalizationKey,
                  float nextDelay);
  void HideDialog(const std::string& dialogPanelName, const engine::Callback<>& callback);

 private:
  void OnCreate() override;

  std::vector<engine::Ref<TutorialCharacter>> _characters;
  std::vector<engine::Ref<TutorialDialog>> _dialogs;
};

}  // namespace moonmill
