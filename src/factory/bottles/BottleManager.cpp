/*
 * Keeps the number of pieces in a bottle against its capacity, and draws the bottle at its height.
 * Pieces arrive by event or through AddGlimmetToBottle and leave when eaten; both ways pass
 * through ChangeCount, which raises BottleCapacityVerified and rewrites the label. The events are
 * shared by all bottles, so each compares the id it gets with its own. ShowHeight moves graphic,
 * backdrop, top and mask together, while the tap collider follows once the height is final.
 */
#include "factory/bottles/BottleManager.h"

#include "core/helpers/Guid.h"
#include "core/helpers/LogHelper.h"
#include "engine/math/Random.h"
#include "engine/text/Strings.h"
#include "engine/tween/Tweens.h"
#include "factory/machines/DropPool.h"
#include "factory/machines/GlimmetGenerator.h"
#include "factory/machines/GlimmetMachinesManager.h"
#include "progression/tasks/GlimmetTasksManager.h"
#include "tutorials/tips/TutorialTaskReminder.h"

namespace moonmill {

namespace {

constexpr int BottleTapTaskId = 3;
// The backdrop also lies behind the neck.
constexpr float BackdropExtraHeight = 0.9f;

}  // namespace

// PreviousBottle is not among these names, so an archive does not fill it.
void BottleManager::Fields(engine::Archive& archive) {
  archive("FillBottleOffline", FillBottleOffline);
  archive("CapacityLabel", CapacityLabel);
  archive("IncreaseSize", IncreaseSize);
  archive("BottleMask", BottleMask);
  archive("YPositions", YPositions);
  archive("BottleAnimationDuration", BottleAnimationDuration);
  archive("BottleGraphic", BottleGraphic);
  archive("BottleBackdrop", BottleBackdrop);
  archive("BottleTop", BottleTop);
  archive("TapTutorialHand", TapTutorialHand);
  archive("TapCollider", TapCollider);
}

void BottleManager::OnEnable() {
  // Made once and kept when the bottle is disabled and enabled again, so pieces that carry the id
  // still match.
  if (_id.empty()) _id = NewGuid();
  GlimmetMachinesManager::OnGlimmetDropped.Add(this, &BottleManager::AddGlimmetToCurrentBottle);
  GlimmetGenerator::OnGlimmetEaten.Add(this, &BottleManager::RemoveGlimmetFromCurrentDrops);
  TutorialTaskReminder::OnTaskReminderShown.Add(this, &BottleManager::ShowTapHint);
}

void BottleManager::OnDisable() {
  GlimmetMachinesManager::OnGlimmetDropped.RemoveAll(this);
  GlimmetGenerator::OnGlimmetEaten.RemoveAll(this);
  TutorialTaskReminder::OnTaskReminderShown.RemoveAll(this);
  TasksManager::OnTaskCompleted.RemoveAll(this);
}

float BottleManager::GetFillPercentage() const {
  // Also avoids 0 / 0 while no capacity has been set. Otherwise 3 pieces of 12 give 0.25.
  if (_currentAmountDropsInBottle == 0) return 0;
  return static_cast<float>(_currentAmountDropsInBottle) / static_cast<float>(_currentBottleSize);
}

void BottleManager::SetBottleCapacity(int newBottleSize) {
  _currentBottleSize = newBottleSize;
  RefreshLabel();
  OnBottleCapacityChange.Raise(_id);
  VerifyBottleCapacity();
}

void BottleManager::AddGlimmetToCurrentBottle(const std::string& bottleId) {
  if (bottleId == _id) ChangeCount(1);
}

void BottleManager::RemoveGlimmetFromCurrentDrops(const std::string& bottleId, double, bool) {
  if (bottleId == _id) ChangeCount(-1);
}

void BottleManager::ChangeCount(int delta) {
  _currentAmountDropsInBottle += delta;
  VerifyBottleCapacity();
  RefreshLabel();
}

void BottleManager::RefreshLabel() {
  if (CapacityLabel)
    CapacityLabel->SetText(engine::Format("{0}/{1}", _currentAmountDropsInBottle, _currentBottleSize));
}

int BottleManager::AddGlimmetToBottle(const std::string& dropName, int amount, double price,
                                      const std::string& origin) {
  // Room is checked anew for each piece, as ChangeCount has just used some up. With 7 of 10 inside
  // and an amount of 5, three go in and 2 is returned. An empty pool ends the loop the same way.
  for (int left = amount; left > 0; --left) {
    if (!HasRoomToDrop()) return left;
    const auto drop = TakeDropFromPool(dropName, Object());
    if (!drop) return left;

    // Scatters the pieces up to half a unit sideways and 3 units below the top, so that they do
    // not all start in one spot.
    const engine::Vec2 offset{engine::Chance().Range(-0.5f, 0.5f), -engine::Chance().Range(0.0f, 3.0f)};
    drop->Object().SetWorldPosition(BottleTop->WorldPosition().XY() + offset);
    drop->SetPrice(price);
    drop->SetBottleManagerId(_id);
    drop->SetDropOrigin(origin);
    ChangeCount(1);
    // Comes last, when the piece already has its price, bottle id and origin.
    drop->ReleaseInBottle();
  }
  return 0;
}

void BottleManager::SetBottleHeight(int index, bool animate) {
  // An index outside the list leaves the height alone, but BottleCapacityVerified is still raised
  // below.
  if (IncreaseSize && index >= 0 && index < std::ssize(YPositions)) {
    // Stops a growth still under way, which would otherwise go on setting the height against the
    // new one.
    _growth.Kill();
    if (animate) {
      _growth = engine::TweenValue(this, BottleGraphic->Size().Y, YPositions[index], BottleAnimationDuration,
                                   [this](float height) { ShowHeight(height); })
                    .OnComplete({this, &BottleManager::AdjustTapCollider});
    } else {
      ShowHeight(YPositions[index]);
      AdjustTapCollider();
    }
  }
  VerifyBottleCapacity();
}

void BottleManager::ShowHeight(float height) {
  BottleGraphic->SetSize({BottleGraphic->Size().X, height});
  if (BottleBackdrop) BottleBackdrop->SetSize({BottleBackdrop->Size().X, height + BackdropExtraHeight});
  BottleTop->SetPosition({BottleTop->Position().X, height, BottleTop->Position().Z});

  engine::Vec3 maskScale = BottleMask->Scale();
  // The scale found at the first call is kept as the one that fits the first height; scaling from
  // the current value would multiply up with each frame. With a scale of 2 at height 4, height 6
  // gives 6 * 2 / 4 = 3.
  if (!_initialYMaskValue) _initialYMaskValue = maskScale.Y;
  maskScale.Y = height * *_initialYMaskValue / YPositions.front();
  BottleMask->SetScale(maskScale);
}

void BottleManager::AdjustTapCollider() {
  if (!TapCollider) {
    LogHelper::LogWarning("Unable to adjust the bottle tap collider. Null tap collider instance reference");
    return;
  }
  const engine::Vec2 size = BottleGraphic->Bounds().Size();
  // Raises the centre by half the growth, so the lower edge stays put: from height 4 at offset 2
  // to height 6, the offset becomes 3. It reads the old size, so it must come before SetSize.
  TapCollider->SetOffset({0, TapCollider->Offset().Y + (size.Y - TapCollider->Size().Y) / 2});
  TapCollider->SetSize(size);
}

void BottleManager::ShowTapHint() {
  if (!TapTutorialHand || GlimmetTasksManager::Current()->IsTaskCompleted(BottleTapTaskId)) return;
  TapTutorialHand->SetActive(true);
  // Listens until the tap task is completed, then hides the hand and stops; other tasks are passed
  // over. OnDisable ends the wait too.
  TasksManager::OnTaskCompleted.Add(this, [this](const std::shared_ptr<ITaskModel>& task) {
    if (task->TaskId != BottleTapTaskId) return;
    TapTutorialHand->SetActive(false);
    TasksManager::OnTaskCompleted.RemoveAll(this);
  });
}

}  // namespace moonmill
