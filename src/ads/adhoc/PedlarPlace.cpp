#include "ads/adhoc/PedlarPlace.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "factory/bottles/BottleManagerSingleton.h"

namespace moonmill {

void PedlarPlace::Fields(engine::Archive& archive) {
  archive("Offer", Offer);
  archive("Tag", Tag);
  archive("CapHeight", CapHeight);
  archive("Gap", Gap);
}

void PedlarPlace::OnEnable() { _home = Object().Position(); }

void PedlarPlace::OnDisable() { Object().SetPosition(_home); }

void PedlarPlace::OnLateUpdate() {
  Object().SetPosition(_home);
  const auto bottles = BottleManagerSingleton::Instance;
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  if (!bottles || !bottles->bottleManager || !bottles->bottleManager->BottleTop || !camera || !Offer) return;
  const engine::Vec3 top = bottles->bottleManager->BottleTop->WorldPosition();
  // The screen counts upwards.
  const float cap = camera->WorldToScreen({top.X, top.Y + CapHeight, top.Z}).Y;
  engine::Rect clear = Offer->WorldRect();
  if (Tag) clear = clear.Including(Tag->WorldRect().Min).Including(Tag->WorldRect().Max);
  const float gap = Gap * Offer->WorldRect().Height() / std::max(1.0f, Offer->LocalRect().Height());
  const engine::Vec3 home = Object().WorldPosition();
  Object().SetWorldPosition({home.X, home.Y + cap + gap - clear.Min.Y, home.Z});
}

}  // namespace moonmill
