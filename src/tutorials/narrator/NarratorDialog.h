#pragma once

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tutorials/narrator/NarratorConfig.h"

namespace moonmill {

// How the bubble looks for one speaker.
struct BubbleConfig {
  engine::Color TextColor;
  engine::Color TapToContinueColor;
  engine::Vec2 Pivot;
  engine::Vec2 DialogPosition;
  engine::Sprite BubbleSprite;
  // The tail on that speaker's side.
  engine::Ref<engine::SceneObject> BubbleEdge;

  void Fields(engine::Archive& archive);
};

// Plays a conversation between Tarrowby and the spider, a line a tap.
class NarratorDialog : public engine::Component {
 public:
  static constexpr const char* PanelName = "NarratorsDialog";

  engine::Ref<engine::Skeleton> TarrowbySkeleton;
  engine::Ref<engine::Skeleton> SpiderSkeleton;
  engine::Ref<engine::Label> TextLabel;
  engine::Ref<engine::Label> TapToContinueLabel;
  engine::Ref<engine::SceneObject> DialogBubble;
  engine::Ref<engine::Image> DialogBubbleImage;
  // The narrator's, then the spider's.
  std::vector<BubbleConfig> BubbleConfigs;

  void Fields(engine::Archive& archive) override;

  // The lines must end with a spoken one: only a tap on that closes the panel.
  void InitializeNarrators(NarratorLines configs, engine::Callback<> callback, int panelManagerId);
  void SetNextDialog();
  void DoBack();

 private:
  void OnUpdate() override;

  void TakeNextEntry();
  void SpiderAppears();
  void ShowLine(const NarratorConfig& line);
  void ApplyBubble(bool tarrowbyTalking);
  void NarratorLeaves();

  NarratorLines _configs;
  int _index = -1;
  bool _canGoNext = false;
  bool _spiderShown = false;
  bool _narratorHasLeft = false;
  engine::Callback<> _callback;
  int _panelManagerId = 0;
};

}  // namespace moonmill
