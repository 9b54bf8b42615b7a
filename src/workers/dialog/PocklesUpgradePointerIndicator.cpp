/*
 * Adds to a pointer the id of a Pockle and a live copy of another image's fill and colour.
 * Initialize does the base setup and then starts a tween that lasts stayTime; only its updates
 * matter, as the value it produces is ignored. A tap opens the ad panel for the stored Pockle.
 */
#include "workers/dialog/PocklesUpgradePointerIndicator.h"

#include "ads/pockles/UpgradePockleAdDialog.h"
#include "core/panels/PanelGameObject.h"
#include "core/panels/PanelsEvents.h"
#include "engine/tween/Tweens.h"

namespace moonmill {

void PocklesUpgradePointerIndicator::Fields(engine::Archive& archive) {
  PointerIndicator::Fields(archive);
  archive("SliderImage", SliderImage);
  archive.Action("OnClick", &PocklesUpgradePointerIndicator::OnClick);
}

void PocklesUpgradePointerIndicator::Initialize(engine::Ref<engine::SceneObject> target,
                                                const std::string& pockleId,
                                                engine::Ref<engine::Image> progressionImage, float stayTime) {
  Initialize(target);
  _pockleId = pockleId;
  // The pointer is pooled, and its last offer may have ended early.
  _mirroring.Kill();
  _mirroring =
      engine::TweenValue(this, stayTime, 0.0f, stayTime, [this, progressionImage](float /*timeLeft*/) {
        // Without a source image the slider keeps its last fill and colour.
        if (!progressionImage) return;
        SliderImage->FillAmount = progressionImage->FillAmount;
        SliderImage->Color = progressionImage->Color;
      });
}

void PocklesUpgradePointerIndicator::OnClick() {
  if (!IsActive()) return;
  PanelsEvents::ShowPanel(
      "UpgradePockleAd", PanelBehavior::KeepInStack,
      {this, [pockleId = _pockleId](PanelGameObject* panel) {
         // The callback holds its own copy of the id, so reusing the pointer for another Pockle
         // does not change what this panel gets.
         panel->Object().Get<UpgradePockleAdDialog>()->InitializeUpgradePockleAd(pockleId);
       }});
}

void PocklesUpgradePointerIndicator::SetActive(bool value) {
  // The image takes taps only while the pointer is active.
  if (const auto image = Object().Get<engine::Image>()) image->RaycastTarget = value;
  PointerIndicator::SetActive(value);
}

}  // namespace moonmill
