/*
 * Adds a title and two close buttons to the confirmation dialog. Both buttons lead to OnClose,
 * which runs the action last given to SetHeader.
 */
#include "shell/dialogs/GlimmetConfirmationDialog.h"

#include "core/helpers/LogHelper.h"

namespace moonmill {

void GlimmetConfirmationDialog::Fields(engine::Archive& archive) {
  ConfirmationDialog::Fields(archive);
  archive("Title", Title);
  archive("CloseHeaderButton", CloseHeaderButton);
  archive("CloseBackgroundButton", CloseBackgroundButton);
}

void GlimmetConfirmationDialog::SetHeader(const std::string& title,
                                          engine::Callback<> closeButtonCustomAction) {
  SetTitle(title);
  for (const auto& button : {CloseHeaderButton, CloseBackgroundButton}) {
    if (!button) continue;
    // Removing before adding keeps one handler per button when SetHeader is called again on the
    // same dialog; otherwise one click would run the action several times.
    button->OnClick.Remove(this, &GlimmetConfirmationDialog::OnClose);
    button->OnClick.Add(this, &GlimmetConfirmationDialog::OnClose);
  }
  OnCloseAction = std::move(closeButtonCustomAction);
}

void GlimmetConfirmationDialog::SetTitle(const std::string& title) {
  if (Title) {
    Title->SetText(title);
  } else {
    LogHelper::LogWarning("Unable to set title text. Null inspector reference");
  }
}

}  // namespace moonmill
