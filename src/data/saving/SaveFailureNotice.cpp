/*
 * Listens to the player manager's two save events, showing the notice with a text for the cause on
 * a failure and hiding it on a success.
 */
#include "data/saving/SaveFailureNotice.h"

#include <cerrno>

#include "data/player/PlayerManager.h"
#include "engine/ui/Localization.h"

namespace moonmill {

void SaveFailureNotice::Fields(engine::Archive& archive) {
  archive("Notice", Notice);
  archive("Label", Label);
}

std::string SaveFailureNotice::TextKey(const std::error_code& error) {
  using enum std::errc;
  // `std::errc` has no name for an exceeded disk quota, so that condition is built from `EDQUOT`.
  // ENOSPC and EDQUOT both give "Saving_DiskFull", while an I/O error falls through to
  // "Saving_Failed".
  if (error == no_space_on_device || error == file_too_large ||
      error == std::error_condition(EDQUOT, std::generic_category()))
    return "Saving_DiskFull";
  if (error == permission_denied || error == operation_not_permitted || error == read_only_file_system)
    return "Saving_NoPermission";
  return "Saving_Failed";
}

void SaveFailureNotice::OnCreate() {
  PlayerManager::OnSavePlayerDataFailed.Add(this, &SaveFailureNotice::Show);
  PlayerManager::OnPlayerDataSaved.Add(this, [this] { Notice->SetActive(false); });
}

void SaveFailureNotice::Show(const std::error_code& error) {
  Notice->SetActive(true);
  Label->SetText(engine::Localization::Get(TextKey(error)));
}

}  // namespace moonmill
