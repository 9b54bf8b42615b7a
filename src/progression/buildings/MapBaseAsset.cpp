/*
 * Gives map assets their common behaviour: an unlock test over prerequisites, a gum fade and a
 * walk over child assets. Subclasses decide when to refresh; the accessory does so as soon as it
 * is initialised.
 */
#include "progression/buildings/MapBaseAsset.h"

#include "core/helpers/LogHelper.h"
#include "core/prerequisites/PlayerPrereqs.h"
#include "core/prerequisites/PrerequisiteHelper.h"
#include "data/errors/ErrorReportManager.h"
#include "engine/tween/Tweens.h"

namespace moonmill {

// The list holds this one prerequisite, at the front, which is where a level's building looks for
// its number.
PrerequisiteList MapBaseAsset::OnceCleared(int level) {
  const auto cleared = std::make_shared<ProgressionLevelPrereq>();
  cleared->Level = level;
  return {cleared};
}

void MapBaseAsset::Fields(engine::Archive& archive) {
  ClickableSprite::Fields(archive);
  archive("GumEase", GumEase);
  archive("GumFxSpeed", GumFxSpeed);
  archive("GumSpriteRenderer", GumSpriteRenderer);
  archive("ParticlesHolder", ParticlesHolder);
  archive("ChildAssets", ChildAssets);
  archive("UnlockPrereq", UnlockPrereq);
}

void MapBaseAsset::DoClickAction() { LogHelper::Log("Clicked: " + Object().Name); }

void MapBaseAsset::RefreshChildAssets() {
  // A list that was never set is logged and then treated as having no children; a list that is set
  // but empty passes silently.
  if (!ChildAssets) LogHelper::LogWarning("Unable to refresh child assets. Null references in inspector");
  for (const auto& child : Children()) child->Refresh();
}

bool MapBaseAsset::IsUnlocked() const { return PrerequisiteHelper::CheckPrerequisites(UnlockPrereq); }

std::vector<engine::Ref<MapBaseAsset>> MapBaseAsset::Children() const {
  if (!ChildAssets) return {};
  // A copy, so that dropping the null entries leaves the configured list as it was.
  auto children = *ChildAssets;
  std::erase_if(children, [](const auto& child) { return !child; });
  return children;
}

engine::Tween MapBaseAsset::SetGumActive(bool value, float speed, engine::Ease ease) {
  if (!GumSpriteRenderer) {
    ErrorReportManagerExtension::LogWarning(ErrorReportManager::Instance,
                                            "Unable to refresh map asset gum. Null inspector reference");
    // Without a renderer the caller gets an empty tween.
    return {};
  }
  return engine::FadeTo(GumSpriteRenderer, value ? 1 : 0, speed).With(ease);
}

void MapAccessory::Initialize(PrerequisiteList unlockPrereq) {
  MapBaseAsset::Initialize(std::move(unlockPrereq));
  // Must follow the base call, since the gum depends on the prerequisites stored there.
  RefreshGum();
}

}  // namespace moonmill
