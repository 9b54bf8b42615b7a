/*
 * Declares a dialog that its opener must fill through InitializeQuestInfo, which takes plain names
 * and so needs no task object.
 */
#pragma once

#include "core/layout/VerticalLayoutGroup.h"
#include "engine/Kernel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace moonmill {

// Shows how a task is done.
class QuestInfoDialog : public engine::Component {
 public:
  engine::Ref<engine::Label> SubtitleLabel;
  engine::Ref<engine::Image> HelpImage;
  engine::Ref<engine::Image> Icon;
  engine::Ref<VerticalLayoutGroup> Layout;

  void Fields(engine::Archive& archive) override;

  void InitializeQuestInfo(const std::string& iconName, const std::string& infoName);

 private:
  // Receives the sprite that InitializeQuestInfo requested.
  void ShowHelpImage(const engine::Sprite& sprite);
};

}  // namespace moonmill
