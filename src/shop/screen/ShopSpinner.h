/*
 * Declares the cover's content object, the parts that scale and the image that fades.
 */
#pragma once

#include "core/startup/Singleton.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace moonmill {

// Covers the shop while a purchase runs.
class ShopSpinner : public Singleton<ShopSpinner> {
 public:
  engine::Ref<engine::SceneObject> Content;
  std::vector<engine::Ref<engine::SceneObject>> Spinner;
  engine::Ref<engine::Image> Overlay;

  void Fields(engine::Archive& archive) override;
  void ShowSpinner();
  void HideSpinner();

 private:
  // `to` is the target of both the scale and the fade: 1 to show, 0 to hide.
  void Animate(float to, float scaleSeconds, engine::Ease ease, float fadeSeconds,
               engine::Callback<> onFaded);

  // The tweens of the latest Animate call, kept so that the next can kill them.
  std::vector<engine::Tween> _tweens;
};

}  // namespace moonmill
