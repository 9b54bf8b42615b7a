#pragma once

#include "engine/Kernel.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace moonmill {

// The icon and text of what comes out of a box. Its object's `BoneFollower` keeps it on a bone of the box.
class LootboxGridItem : public engine::Component {
 public:
  engine::Ref<engine::Label> AmountLabel;
  engine::Ref<engine::Image> Icon;

  void Fields(engine::Archive& archive) override;

  void InitializeLootboxItem(const std::string& iconName, const std::string& text,
                             engine::Ref<engine::Skeleton> animation, float labelOffset);
  const std::string& IconName() const { return _iconName; }
  void LockToBoneFollower(bool locked);
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  // A negative duration sets the scale at once, without the callback.
  void ScaleTo(float value, float duration, engine::Ease ease, engine::Callback<> onComplete = {});

  void SetFlyingResourceKey(std::string key) { _flyingResourceKey = std::move(key); }
  // Sends icons flying to the balance of that key; true when they set off.
  bool ShowParticles();

 private:
  void SetShown(bool shown);

  std::optional<float> _originalLabelPosition;
  std::string _flyingResourceKey;
  engine::Ref<engine::Skeleton> _animation;
  std::string _iconName;
};

}  // namespace moonmill
