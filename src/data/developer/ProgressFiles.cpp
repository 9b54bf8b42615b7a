/*
 * Connects a developer's save and load actions to `PlayerManager`, both using the name that
 * `ChosenName` picks when the action runs.
 */
#include "data/developer/ProgressFiles.h"

#include "data/player/PlayerManager.h"

namespace moonmill {

void ProgressFileControls::Fields(engine::Archive& archive) {
  archive("FileNameInputField", FileNameInputField);
  archive("FileName", FileName);
  archive.Action("Save", &ProgressFileControls::Save);
  archive.Action("Load", &ProgressFileControls::Load);
}

void ProgressFileControls::Save() { PlayerManager::Instance->GenerateProgressFile(ChosenName()); }

void ProgressFileControls::Load() { PlayerManager::Instance->LoadProgressFile(ChosenName()); }

std::string ProgressFileControls::ChosenName() const {
  // An unset field reference counts as nothing typed, so it falls back on `FileName` just as an
  // empty field does.
  const std::string typed = FileNameInputField ? FileNameInputField->Text() : "";
  return typed.empty() ? FileName : typed;
}

}  // namespace moonmill
