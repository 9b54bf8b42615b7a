#include "ads/adhoc/PedlarPlace.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "factory/bottles/BottleManagerSingleton.h"

namespace moonmill {

void PedlarPlace::Fields(engine::Archive& archive) {
  archive("Offer", Offer);
  archive("Tag", Tag);
  archive("CapHeight", CapHeight);
  archive("PlateDepth", PlateDepth);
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
  const float plate = camera->WorldToScreen({top.X, top.Y - PlateDepth, top.Z}).Y;
  engine::Rect clear = Offer->WorldRect();
  if (Tag) clear = clear.Including(Tag->WorldRect().Min).Including(Tag->WorldRect().Max);
  const float gap = Gap * Offer->WorldRect().Height() / std::max(1.0f, Offer->LocalRect().Height());
  // Over the cap while there is room below his place; else below the count, or at his place while the count
  // is higher still.
  const float lift =
      cap + gap <= clear.Min.Y ? cap + gap - clear.Min.Y : std::min(0.0f, plate - gap - clear.Max.Y);
  const engine::Vec3 home = Object().WorldPosition();
  Object().SetWorldPosition({home.X, home.Y + lift, home.Z});
}

}  // namespace moonmill
