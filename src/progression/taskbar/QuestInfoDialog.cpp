/*
 * Fills the dialog with a task's icon, subtitle and help picture, the picture arriving through a
 * callback.
 */
#include "progression/taskbar/QuestInfoDialog.h"

#include "data/sprites/SpriteManager.h"
#include "engine/ui/Localization.h"
#include "progression/LoadIcon.h"

namespace moonmill {

void QuestInfoDialog::Fields(engine::Archive& archive) {
  archive("SubtitleLabel", SubtitleLabel);
  archive("HelpImage", HelpImage);
  archive("Icon", Icon);
  archive("Layout", Layout);
}

// The info name serves twice, as the key of the help picture and of the subtitle text.
void QuestInfoDialog::InitializeQuestInfo(const std::string& iconName, const std::string& infoName) {
  LoadIcon(Icon, iconName);
  SpriteManager::Instance->GetMappedSprite(infoName, {this, &QuestInfoDialog::ShowHelpImage});
  SubtitleLabel->SetText(engine::Localization::Get(infoName));
}

void QuestInfoDialog::ShowHelpImage(const engine::Sprite& sprite) {
  HelpImage->Sprite = sprite;
  HelpImage->SetNativeSize();
  // Rebuilt last, because the picture's native size changes the room it needs.
  Layout->Rebuild();
}

}  // namespace moonmill
