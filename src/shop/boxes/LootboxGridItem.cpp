/*
 * Dresses the item shown with a reward box: it follows a bone of the box's skeleton, carries a
 * text, and gets its picture by callback, possibly later. InitializeLootboxItem can be called
 * again for another prize, so it resets the label's height and guards against late pictures.
 */
#include "shop/boxes/LootboxGridItem.h"

#include "data/sprites/SpriteManager.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/tween/Tweens.h"
#include "factory/effects/FlyingResourceHandler.h"

namespace moonmill {

void LootboxGridItem::Fields(engine::Archive& archive) {
  archive("AmountLabel", AmountLabel);
  archive("Icon", Icon);
}

void LootboxGridItem::InitializeLootboxItem(const std::string& iconName, const std::string& text,
                                            engine::Ref<engine::Skeleton> animation, float labelOffset) {
  // Stored first, because locking hands this skeleton to the bone follower.
  _animation = animation;
  LockToBoneFollower(true);

  engine::SceneObject& label = AmountLabel->Object();
  // The resting height is taken only once, so offsets do not add up: from a height of 10, an
  // offset of 5 gives 15 on every call, not 20 on the second.
  if (!_originalLabelPosition) _originalLabelPosition = label.LocalPosition().Y;
  label.SetLocalPosition({label.LocalPosition().X, *_originalLabelPosition + labelOffset, 0});
  AmountLabel->SetText(text);

  _iconName = iconName;
  // Until the picture arrives, the last one must not be seen.
  Icon->SetEnabled(false);
  SpriteManager::Instance->GetMappedSprite(iconName, {this, [this, iconName](const engine::Sprite& sprite) {
                                                        // If the item has been set up for another prize in
                                                        // the meantime, the late picture no longer matches
                                                        // the stored name and is dropped.
                                                        if (iconName != _iconName) return;
                                                        Icon->Sprite = sprite;
                                                        Icon->SetEnabled(true);
                                                      }});
}

void LootboxGridItem::LockToBoneFollower(bool locked) {
  // Unlocking only clears the follower's skeleton; the item remembers its own, so it can be locked
  // again.
  Object().Get<engine::BoneFollower>()->Skeleton = locked ? _animation : nullptr;
}

void LootboxGridItem::ScaleTo(float value, float duration, engine::Ease ease, engine::Callback<> onComplete) {
  if (duration < 0) return Object().SetScale(engine::Vec3::All(value));
  engine::ScaleTo(Object(), value, duration).With(ease).OnComplete(std::move(onComplete));
}

bool LootboxGridItem::ShowParticles() {
  // Without a key or a handler the answer is false and no effect is started.
  return !_flyingResourceKey.empty() && FlyingResourceHandler::Instance &&
         FlyingResourceHandler::Instance->Run(_flyingResourceKey, Object());
}

// Switches the picture and the text but leaves the item's own object as it is.
void LootboxGridItem::SetShown(bool shown) {
  Icon->Object().SetActive(shown);
  AmountLabel->Object().SetActive(shown);
}

}  // namespace moonmill
