/*
 * Prepares one decoration slot once loading has finished, and later swaps its picture. Setup hands
 * the unlock condition to the base class, then refreshes the gum, the stroke and the edit button
 * in turn. The button is borrowed from MapDialog's pool and tracked by the map camera, so both
 * singletons must exist by then. Changing the picture and flashing it are separate calls that
 * share DecorationRenderer: the flash copies whatever sprite is there when it starts.
 */
#include "progression/decorations/MapDecoration.h"

#include "core/helpers/LogHelper.h"
#include "core/prerequisites/PlayerPrereqs.h"
#include "core/startup/DependencyManager.h"
#include "data/sprites/SpriteManager.h"
#include "engine/tween/Tweens.h"
#include "factory/camera/FollowGameplayCamera.h"
#include "progression/map/MapDialog.h"
#include "progression/map/MapPanAndZoom.h"
#include "tutorials/TutorialsManager.h"
#include "tutorials/highlights/TutorialHighlightItem.h"

namespace moonmill {

void MapDecoration::Fields(engine::Archive& archive) {
  MapBaseAsset::Fields(archive);
  archive("DecorationId", DecorationId);
  archive("LevelNumber", LevelNumber);
  archive("CheckForPurchasedItem", CheckForPurchasedItem);
  archive("PurchasedItemName", PurchasedItemName);
  archive("DecorationRenderer", DecorationRenderer);
  archive("DecorationWhite", DecorationWhite);
  archive("DecorationParticle", DecorationParticle);
  archive("DecorationButtonPosition", DecorationButtonPosition);
  archive("BuildingStroke", BuildingStroke);
}

// Subscribing this early puts the slot's gum before the reveal, which may cover it again.
void MapDecoration::OnCreate() {
  DependencyManager::OnEverythingLoaded.Add(this, [this] { Initialize(OnceCleared(LevelNumber)); });
}

void MapDecoration::Initialize(PrerequisiteList unlockPrereq) {
  // The list is moved into the base here, so `unlockPrereq` must not be read below this line.
  // IsUnlocked() is asked only after the base has received it.
  MapBaseAsset::Initialize(std::move(unlockPrereq));
  RefreshGum();
  BuildingStroke->InitializeDecorationStroke(DecorationRenderer, IsUnlocked());
  InitializeButtons();
}

void MapDecoration::InitializeButtons() {
  // The field is set only once a button with its component was found. A repeated call therefore
  // keeps the first button, while a failed attempt leaves the field null and can be tried again.
  if (_buildingDecorationButton) {
    LogHelper::LogWarning("Unable to initialize decoration button. An instance of this object already exist");
    return;
  }
  const auto pool = MapDialog::Instance->MapGameplayUIObjectPool;
  const auto button = pool->GetObjectForType("DecorationButton", MapDialog::Instance->DecorationButtons);
  if (!button) {
    LogHelper::LogWarning(
        "Unable to initialize map decoration. Fail trying to get Decoration button prefab from the pool.");
    return;
  }
  _buildingDecorationButton = button->Get<BuildingDecorationButton>();
  if (!_buildingDecorationButton) {
    LogHelper::LogWarning(
        "Unable to initialize map decoration. Fail trying to get BuildingDecorationButton component.");
    // An object without the component is of no use here, so it goes back to the pool instead of
    // staying checked out.
    pool->PoolObject(button);
    return;
  }

  button->Name = DecorationId + "_DecorationButton";
  button->SetActive(true);
  const auto follower = button->Get<FollowGameplayCamera>();
  follower->ObjectToFollow = DecorationButtonPosition;
  follower->CameraToUse = MapPanAndZoom::Instance->Camera;
  _buildingDecorationButton->LockedHintKey =
      CheckForPurchasedItem ? "DecorationButton_Locked_" + PurchasedItemName : "DecorationButton_Locked";
  // The button has its own condition, separate from the slot's: a slot uncovered by its level can
  // still have a locked button that waits for a purchase.
  _buildingDecorationButton->Initialize(EditPrerequisites(), DecorationId);

  // The search includes inactive children, so a highlight that is switched off is found too. It is
  // set to true or false explicitly, because a pooled button may still carry the state of an
  // earlier use.
  if (const auto highlight = button->GetInChildren<TutorialHighlightItem>(engine::Include::Inactive)) {
    highlight->SetEnabled(DecorationId == "b1_d0" &&
                          !TutorialsManager::Instance->IsCompleted("07_Decorations_2"));
  }
}

// Either the level or the purchase counts, not both: with CheckForPurchasedItem set, LevelNumber
// plays no part, and the counter "Purchased_" plus the item's name must be at least 1.
PrerequisiteList MapDecoration::EditPrerequisites() const {
  if (!CheckForPurchasedItem) return OnceCleared(LevelNumber);
  const auto purchased = std::make_shared<CounterPrereq>();
  purchased->Key = "Purchased_" + PurchasedItemName;
  purchased->Comparison = ComparisonConstants::GE;
  purchased->Amount = 1;
  return {purchased};
}

void MapDecoration::ShowDecoration(const std::string& decorationId, engine::Callback<> onShown) {
  SpriteManager::Instance->GetSprite(decorationId, {this, [this, onShown](const engine::Sprite& sprite) {
                                                      // The sprite is in place before `onShown` runs, so a
                                                      // caller can start RunChangeAnimation there and
                                                      // flash the new picture.
                                                      DecorationRenderer->Sprite = sprite;
                                                      onShown();
                                                    }});
}

void MapDecoration::RunChangeAnimation() {
  constexpr float FlashSeconds = 0.3f;
  DecorationWhite->Sprite = DecorationRenderer->Sprite;
  // The white copy fades in for 0.3 s and out for 0.3 s. The particles do not wait for it: they
  // start together with the fade in.
  engine::Sequence(this)
      .Then(engine::FadeTo(DecorationWhite, 1, FlashSeconds))
      .Then(engine::FadeTo(DecorationWhite, 0, FlashSeconds));
  DecorationParticle->Play();
}

}  // namespace moonmill
