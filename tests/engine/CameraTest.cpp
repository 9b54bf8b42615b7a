/*
 * Checks the camera's conversions between world, viewport and screen, then the blending of one
 * real camera between virtual ones. The expected numbers follow from the positions and sizes given
 * in the spawned scenes.
 */
#include <gtest/gtest.h>

#include "engine/render/VirtualCamera.h"
#include "engine/scene/Engine.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using CameraTest = support::EngineTest;

TEST_F(CameraTest, ConvertsBothWays) {
  const auto camera =
      Spawn(R"({"Position": [1, 6, -25], "Components": [{"$type": "Camera", "FieldOfView": 90}]})")
          ->Get<Camera>();
  // At 90 degrees the half height equals the distance. At 25 a point 25 above the axis is on the
  // top edge, 1; at 50 it is halfway up, 0.75.
  EXPECT_LT(Distance(camera->WorldToViewport({1, 31, 0}), {0.5f, 1, 25}), 1e-4f);
  EXPECT_LT(Distance(camera->WorldToViewport({1, 31, 25}), {0.5f, 0.75f, 50}), 1e-4f);
  for (const bool orthographic : {false, true}) {
    camera->Orthographic = orthographic;
    const Vec3 world{-3, 9, 4};
    const Vec3 screen = camera->WorldToScreen(world);
    EXPECT_LT(Distance(camera->ScreenToWorld(screen), world), 1e-4f);
    EXPECT_LT(Distance(camera->ScreenToPlane(screen.XY(), 4), world.XY()), 1e-4f);
  }
  // The loop leaves the camera orthographic, so the bottom edge is 5 below its height of 6.
  EXPECT_LT(Distance(camera->ViewportToWorld({0.5f, 0, 25}), {1, 1, 0}), 1e-4f);
}

TEST_F(CameraTest, BlendsToTheVirtualCameraOfHighestPriority) {
  const auto rig = Spawn(R"({"Children": [
    {"Name": "Eye", "Position": [0, 0, -10], "Components": [{"$type": "Camera", "Orthographic": true}]},
    {"Name": "Slot", "Position": [8, 8]},
    {"Name": "Pan", "Position": [0, 90],
     "Components": [{"$type": "VirtualCamera", "Output": "../Eye", "OrthographicSize": 15, "Confine": [-20, -20, 20, 20]}]},
    {"Name": "Close", "Components": [{"$type": "VirtualCamera", "Output": "../Eye", "Priority": 0, "Follow": "../Slot"}]}]})");
  const auto eye = rig->Find("Eye");
  RunSeconds(0.05);
  // Pan stands at 90, but its half height of 15 must stay below the limit of 20, which leaves 5.
  EXPECT_EQ(eye->WorldPosition(), Vec3(0, 5, -10));

  rig->Find("Close")->Get<VirtualCamera>()->Priority = 100;
  RunSeconds(0.25);
  // Caught midway through the blend, hence the wide tolerance.
  EXPECT_NEAR(eye->Get<Camera>()->OrthographicSize, 10, 1.5f);
  RunSeconds(0.5);
  EXPECT_EQ(eye->WorldPosition(), Vec3(8, 8, -10));

  Destroy(rig->Find("Close"));
  RunSeconds(1);
  EXPECT_EQ(eye->Get<Camera>()->OrthographicSize, 15);
}

}  // namespace
}  // namespace engine
