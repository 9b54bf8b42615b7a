/*
 * Places the follower in the late update, skips the write while nothing has moved, and scales it
 * against the camera's zoom.
 */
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
  if (ObjectToFollow) {
    const Followed now{&*ObjectToFollow, ObjectToFollow->PlaceVersion(), Offset, Object().PlaceVersion()};
    if (now != _followed) {
      Object().SetWorldPosition(ObjectToFollow->WorldPosition() + Offset);
      // The own version is read again after the write, since the move may change it; the one in
      // `now` would then never match.
      _followed = {now.Object, now.Version, Offset, Object().PlaceVersion()};
    }
  }
  // With a default size of 15, an orthographic size of 30 halves the scale.
  if (ChangeScaleWithZoom && CameraToUse)
    Object().SetScale(DefaultScale * (CameraDefaultSize / CameraToUse->OrthographicSize));
}

}  // namespace moonmill
