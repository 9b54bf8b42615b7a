#pragma once

#include <optional>
#include <vector>

#include "core/prerequisites/IPrerequisite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "factory/camera/ClickableSprite.h"

namespace moonmill {

// Something that stands on the map, and lies under gum until it is unlocked.
class MapBaseAsset : public ClickableSprite {
 public:
  engine::Ease GumEase = engine::Ease::Linear;
  // The seconds that the gum takes to fade.
  float GumFxSpeed = 1;
  engine::Ref<engine::SpriteRenderer> GumSpriteRenderer;
  // Where its reveal sparkles. Without one it takes no part in its block's reveal.
  engine::Ref<engine::SceneObject> ParticlesHolder;
  std::optional<std::vector<engine::Ref<MapBaseAsset>>> ChildAssets;
  PrerequisiteList UnlockPrereq;

  // The condition of what belongs to a level.
  static PrerequisiteList OnceCleared(int level);

  void Fields(engine::Archive& archive) override;

  void DoClickAction() override;
  virtual void Initialize(PrerequisiteList unlockPrereq) { UnlockPrereq = std::move(unlockPrereq); }
  virtual void Refresh() = 0;
  virtual void RefreshChildAssets();
  virtual bool IsUnlocked() const;
  // Those of `ChildAssets` that exist.
  std::vector<engine::Ref<MapBaseAsset>> Children() const;

  // Fades the gum in or out. A fade of no duration applies at the next tween step.
  engine::Tween SetGumActive(bool value, float speed, engine::Ease ease);
  engine::Tween SetGumActive(bool value, float speed) { return SetGumActive(value, speed, GumEase); }
  engine::Tween SetGumActive(bool value, engine::Ease ease) { return SetGumActive(value, GumFxSpeed, ease); }
  engine::Tween SetGumActive(bool value) { return SetGumActive(value, GumFxSpeed, GumEase); }

 protected:
  void RefreshGum() { SetGumActive(!IsUnlocked(), 0); }
};

// A tree, a lamp or the like.
class MapAccessory : public MapBaseAsset {
 public:
  void Initialize(PrerequisiteList unlockPrereq) override;
  void Refresh() override { RefreshGum(); }
};

}  // namespace moonmill
