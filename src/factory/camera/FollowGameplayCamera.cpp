#include "factory/camera/FollowGameplayCamera.h"

namespace moonmill {

void FollowGameplayCamera::Fields(engine::Archive& archive) {
  archive("ObjectToFollow", ObjectToFollow);
  archive("Offset", Offset);
  archive("ChangeScaleWithZoom", ChangeScaleWithZoom);
  archive("CameraToUse", CameraToUse);
  archive("CameraDefaultSize", CameraDefaultSize);
  archive("DefaultScale", DefaultScale);
}

void FollowGameplayCamera::OnLateUpdate() {
  if (ObjectToFollow) Object().SetWorldPosition(ObjectToFollow->WorldPosition() + Offset);
  if (ChangeScaleWithZoom && CameraToUse)
    Object().SetScale(DefaultScale * (CameraDefaultSize / CameraToUse->OrthographicSize));
}

}  // namespace moonmill
