/*
 * Plays one scale tween on a target. `Initialize` notes the target's scale, `Begin` sets the
 * starting one, and the end of the tween calls `EndExecution`, which puts the noted scale back.
 */
#include "shop/sequence/ScaleRectTransformWithTween.h"

#include "core/helpers/LogHelper.h"
#include "engine/tween/Tweens.h"

namespace moonmill {

void ScaleRectTransformWithTween::Fields(engine::Archive& archive) {
  archive("TargetRectTransform", TargetRectTransform);
  archive("ScaleTransitionTime", ScaleTransitionTime);
  archive("FinalScale", FinalScale);
  archive("InitialScale", InitialScale);
}

bool ScaleRectTransformWithTween::Initialize() {
  if (!TargetRectTransform) {
    LogHelper::LogWarning(
        "Unable to initialize 'ScaleRectTransformWithTween'. Null rect transform reference in inspector");
    // Stops the whole chain, as `Begin` and `Execution` use the target unchecked.
    return false;
  }
  // Read here because `Begin` overwrites it.
  _restScale = {TargetRectTransform->Scale().X, TargetRectTransform->Scale().Y, 0};
  return true;
}

void ScaleRectTransformWithTween::Execution() {
  engine::ScaleTo(TargetRectTransform, FinalScale, ScaleTransitionTime).OnComplete({this, [this] {
                                                                                      EndExecution();
                                                                                    }});
}

}  // namespace moonmill
