/*
 * Checks the map: which screen opens, how buildings and spots follow the level, the sequence after
 * a cleared level, the camera, and the rewards of spots and the mine. StartAtLevel writes the
 * player's state and restarts, so the map builds itself from a save as it would for a returning
 * player. Time passes either by running frames, for animations, or by time travel, for rewards
 * that refill. The last two tests drive single components on objects of their own.
 */
#include "core/helpers/TimeHelper.h"
#include "data/transactions/GlimmetItemTransaction.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "progression/MapFixture.h"
#include "progression/ProgressionManager.h"
#include "progression/appointments/MapAppointmentsManager.h"
#include "progression/appointments/MapGenerator.h"
#include "progression/buildings/BuildingGum.h"
#include "progression/map/GobbertMap.h"
#include "progression/map/GobbertMapPath.h"
#include "progression/map/MapBlockProgression.h"
#include "progression/map/ShowMapAnimationSequence.h"
#include "progression/map/Workplace.h"

namespace moonmill {
namespace {

class MapTest : public MapFixture {
 protected:
  // Alpha of the cover over a building, spot or decoration: 1 is covered and 0 is clear.
  static float Gum(const std::string& name) { return Named<MapBaseAsset>(name)->GumSpriteRenderer->Alpha(); }
  static float HazeThreshold() {
    return ShowMapAnimationSequence::Instance->MaterialGum->Material->Threshold;
  }

  // The given level is the one just cleared, so the player stands on the next. The flags are set
  // in the callback because StartAtLevel has by then marked the spots as unlocked, and potions_2
  // has to be locked again for its unlocking to be seen.
  void StartJustAfterClearing(int level) {
    StartAtLevel(level + 1, [](PlayerManager& player) {
      player.SetFlag("ShowClearedBuildingAnimation", true);
      player.SetFlag("MapAppointment_potions_2", false);
    });
  }
};

struct FirstScreenCase {
  int Level;
  bool StartSequence;
  const char* Screen;
};

class FirstScreenTest : public MapFixture, public testing::WithParamInterface<FirstScreenCase> {};

// The start sequence makes the difference at level 1: the map opens until it has been seen. Level
// 0 goes to the workshop and level 2 to the map, each tried with one value of the flag.
TEST_P(FirstScreenTest, DependsOnTheLevel) {
  StartAtLevel(GetParam().Level,
               [](PlayerManager& player) { player.SetFlag("StartSequence_01", GetParam().StartSequence); });
  EXPECT_EQ(engine::EnumName(GameStateManager::Instance->CurrentGameState()), GetParam().Screen);
  EXPECT_EQ(MapDialog::Instance->Map->ActiveSelf(), GetParam().Screen == std::string("MAP"));
}

INSTANTIATE_TEST_SUITE_P(Map, FirstScreenTest,
                         testing::Values(FirstScreenCase{0, false, "WORKSHOP"},
                                         FirstScreenCase{1, false, "MAP"},
                                         FirstScreenCase{1, true, "WORKSHOP"},
                                         FirstScreenCase{2, true, "MAP"}));

TEST_F(MapTest, BuildingsFollowTheLadder) {
  StartAtLevel(4);
  Game.RunSeconds(3);
  const auto map = MapDialog::Instance;
  for (int level = 0; level <= ProgressionManager::Instance->GetLastLevel(); ++level) {
    const auto building = map->TryGetMapBuildingByLevel(level);
    ASSERT_TRUE(building) << level;
    EXPECT_EQ(building->Status(), level < 4    ? LevelStatus::WON
                                  : level == 4 ? LevelStatus::READY
                                               : LevelStatus::LOCKED);
    // The current level's building is ready but still covered; its gum goes when the level is
    // cleared.
    EXPECT_EQ(building->GumSpriteRenderer->Alpha(), level < 4 ? 0 : 1) << level;
    EXPECT_TRUE(MapAppointmentsManager::Instance->GetAppointmentModel(
        map->TryGetMainBuildingForLevel(level)->AppointmentGenerator->Id));
  }
  // The second block ends with level 2 and is clear at level 4, while the third still has levels
  // to go.
  EXPECT_EQ(Gum("Spot_2"), 0);
  EXPECT_EQ(Gum("Spot_3"), 1);
  // The current block holds levels 3 to 5, so its spot opens at 6, and level 4 is at index 1
  // counting from 0.
  EXPECT_EQ(map->GetUnlockLevelForMainBuilding(map->TryGetCurrentMainBuilding()), 6);
  EXPECT_EQ(map->GetNormalizedLevelNumber(4), 1);
  EXPECT_TRUE(MapBlockProgression::Instance->Separators[1]->ActiveInHierarchy());

  // Names count from 1, so Building_5 is level 4, the ready one, and opens the workshop.
  // Building_4 is already won, and a tap on it stays on the map.
  Drive("tap Building_4\nexpect /screen == \"MAP\"\ntap Building_5\nexpect /screen == \"WORKSHOP\"");
  EXPECT_FALSE(map->Map->ActiveSelf());
}

TEST_F(MapTest, ClearingABlockUncoversItThenUnlocksItsSpot) {
  StartJustAfterClearing(2);
  int reveals = 0;
  ShowMapAnimationSequence::OnMapRevealSequenceComplete.Add(&Listener, [&] { ++reveals; });
  Game.RunSeconds(1);
  // The request is used up as soon as the sequence starts, while everything is still covered.
  EXPECT_FALSE(PlayerManager::Instance->GetFlag("ShowClearedBuildingAnimation"));
  for (const char* name : {"Building_3", "Spot_2", "b2_d0"}) EXPECT_EQ(Gum(name), 1) << name;
  EXPECT_FLOAT_EQ(HazeThreshold(), 1 - 12 / 255.0f);

  Game.RunSeconds(2);
  for (const char* name : {"Building_3", "Spot_2", "b2_d0"}) EXPECT_EQ(Gum(name), 0) << name;
  EXPECT_FLOAT_EQ(HazeThreshold(), 1 - 20 / 255.0f);
  // While the sequence holds its close-up, a drag must not move the camera.
  const engine::Vec2 closeUp = CameraPlace();
  Drive("drag 100 500 300 600");
  EXPECT_EQ(CameraPlace(), closeUp);
  EXPECT_EQ(reveals, 0);

  // The spot's flag is set once its reveal has been tapped through, and not when the gum goes.
  Drive("wait until /panel == \"RevealPanel\" within 5\ntap Continue until /panel == \"\" within 10");
  EXPECT_TRUE(PlayerManager::Instance->GetFlag("MapAppointment_potions_2"));
  // Level 2 has been cleared, so Gobbert ends up at the building of level 3, which is named
  // Building_4.
  EXPECT_EQ(GobbertMap::Instance->Object().WorldPosition(),
            Named<MapBuilding>("Building_4")->GobbertPosition->WorldPosition());
  EXPECT_FLOAT_EQ(GobbertMap::Instance->Object().Scale().X, 0.64f);
  EXPECT_EQ(MapPanAndZoom::Instance->GetZoomCurrentValue(), MapPanAndZoom::Instance->MaxZoom);
  // Showing the map again must not replay the sequence, so the count stays at 1.
  MapDialog::Instance->ShowMap();
  EXPECT_EQ(reveals, 1);
}

TEST_F(MapTest, ClearingALevelInsideABlockLeavesTheBlockCovered) {
  StartJustAfterClearing(1);
  // Long enough for the whole sequence, so that a wrongly opened spot would have shown by now.
  Game.RunSeconds(7);
  EXPECT_EQ(Gum("Building_2"), 0);
  EXPECT_EQ(Gum("Spot_2"), 1);
  EXPECT_FALSE(PlayerManager::Instance->GetFlag("MapAppointment_potions_2"));
}

TEST_F(MapTest, TheEndOfTheLadderIsAnnounced) {
  // The boot is needed before the next line, which asks the ladder for its last level.
  Boot();
  StartAtLevel(ProgressionManager::Instance->GetLastLevel(),
               [](PlayerManager& player) { player.SetFlag("REACHED_MAX_LEVEL", true); });
  Drive("wait until /panel == \"ComingSoon\" within 2\ntap Continue until /panel == \"\" within 3");
}

TEST_F(MapTest, TheCameraIgnoresPressesOnTheBarsAndInputWhileLocked) {
  StartAtLevel(4);
  Game.RunSeconds(3);
  const auto camera = MapPanAndZoom::Instance;
  const engine::Vec2 start = CameraPlace();
  // The press lands on a bar, and that decides: the camera stays although the finger ends over the
  // map.
  Drive("drag 30 940 230 600");
  EXPECT_EQ(CameraPlace(), start);
  camera->SetLock(true);
  Drive("drag 300 700 200 600\nwheel -3");
  EXPECT_EQ(CameraPlace(), start);
  EXPECT_EQ(camera->GetZoomCurrentValue(), camera->MaxZoom);

  // At zoom 12 a unit is 40 pixels, and the map keeps up with the finger.
  camera->SetLock(false);
  Drive("drag 300 700 220 580\nwait 0.1");
  // The finger goes 80 pixels left and 120 up, which is 2 and 3 units. The camera moves against
  // it, to +2 and -3.
  EXPECT_NEAR(CameraPlace().X - start.X, 2, 0.3);
  EXPECT_NEAR(CameraPlace().Y - start.Y, -3, 0.3);
  // Far more wheel than the range holds, so this also checks that the zoom stops at its limit.
  Drive("wheel -50\nwait 0.1");
  EXPECT_EQ(camera->GetZoomCurrentValue(), camera->MinZoom);
}

// At the closest zoom the block's label still fits across the screen, however narrow the picture.
TEST_F(MapTest, TheClosestZoomKeepsTheBlocksLabelWhole) {
  StartAtLevel(4);
  Game.RunSeconds(3);
  const engine::SceneObject& label = *MapBlockProgression::Instance->Content;
  ASSERT_TRUE(label.ActiveInHierarchy());
  for (const engine::Vec2 size : {engine::Vec2{540, 960}, engine::Vec2{540, 1260}}) {
    engine::Screen::Resize(size);
    Drive("wheel -50\nwait 0.1");
    // The label's width is measured on the screen at MinZoom, which is the closest zoom, for a
    // picture of the usual shape and for a taller one.
    const float width =
        engine::LocalToScreen(label, engine::ViewOf(label)).Bounds(label.LocalRect()).Size().X;
    EXPECT_LT(width, size.X) << size.Y;
    // Zooms all the way out again, so that each size starts from the same zoom.
    Drive("wheel 50\nwait 0.1");
  }
  EXPECT_EQ(MapPanAndZoom::Instance->GetZoomCurrentValue(), MapPanAndZoom::Instance->MaxZoom);
}

TEST_F(MapTest, ARewardPaysOnceUntilItHasRefilled) {
  StartAtLevel(1);
  Game.RunSeconds(3);
  const auto spot = Named<MapGenerator>("Spot_1");
  const int32_t time = MapAppointmentsManager::Instance->GetAppointmentModel("potions_1")->Time;
  const auto coins = [] { return PlayerManager::Instance->GetCurrencyBalance("upgrade"); };
  // The second spot is not open at level 1 and gives nothing.
  EXPECT_FALSE(Named<MapGenerator>("Spot_2")->TryCollect());
  EXPECT_EQ(coins(), 0);

  // TryCollect returns false here although it pays, so the balance and not the result tells
  // whether a reward was given.
  EXPECT_FALSE(spot->TryCollect());
  const int32_t paid = coins();
  EXPECT_GT(paid, 0);
  EXPECT_EQ(MapAppointmentsManager::Instance->GetTimeUntilNextAppointment(), time);
  // Half the refill time fills the ring halfway; the frames after it let the ring catch up.
  PlayerManager::Instance->AddTimeTravel(time / 2);
  Game.RunSeconds(1.5);
  EXPECT_NEAR(spot->CircleFill->FillAmount, 0.5, 0.01);

  Restart();
  // The restart must keep the time of the last collection: with half the wait still to go, this
  // pays nothing.
  Named<MapGenerator>("Spot_1")->TryCollect();
  EXPECT_EQ(coins(), paid);
  // The second half completes the wait across the restart, so the reward pays again and the total
  // is twice the first.
  PlayerManager::Instance->AddTimeTravel(time / 2);
  Named<MapGenerator>("Spot_1")->TryCollect();
  EXPECT_EQ(coins(), 2 * paid);
}

TEST_F(MapTest, AStampFromAClockSinceSetBackCountsAsNowButPaysNothingTwice) {
  StartAtLevel(1);
  Game.RunSeconds(3);
  const int32_t time = MapAppointmentsManager::Instance->GetAppointmentModel("potions_1")->Time;
  const auto coins = [] { return PlayerManager::Instance->GetCurrencyBalance("upgrade"); };
  const auto left = [] { return MapAppointmentsManager::Instance->GetTimeUntilNextAppointment(); };
  // Writes the stamp of the last collection directly, as a clock running ahead by so many seconds
  // would have left it.
  const auto collectedAhead = [](int64_t seconds) {
    PlayerManager::Instance->SetTimer("Appointment_Timer_potions_1", TimeHelper::GetTimeInServer() + seconds);
  };
  // Collected on one start ten years ahead: from the true time on it refills as usual.
  collectedAhead(int64_t{3650} * 86400);
  // A stamp in the future must not stretch the wait to years; a full refill is the longest it can
  // be.
  EXPECT_EQ(left(), time);
  PlayerManager::Instance->AddTimeTravel(time);
  Named<MapGenerator>("Spot_1")->TryCollect();
  const int32_t paid = coins();
  EXPECT_GT(paid, 0);
  // Collected a day ahead, and the clock is set a day ahead again: that day has been had.
  collectedAhead(86400);
  EXPECT_EQ(left(), time);
  // This time the clock moves on as far as the stamp itself. The wait is full again there, so
  // collecting leaves the balance at the one payment from before.
  PlayerManager::Instance->AddTimeTravel(86400);
  EXPECT_EQ(left(), time);
  Named<MapGenerator>("Spot_1")->TryCollect();
  EXPECT_EQ(coins(), paid);
}

TEST_F(MapTest, TheMineIsOfferedOnceAndPaysWhenOwned) {
  StartAtLevel(1);
  // Coming back to the map brings up the offer by itself. Once it has been closed, the next visit
  // must show no panel.
  Drive(R"(wait 3
tap WorkshopTab
wait 1
tap MapTab
wait until /panel == "MapOfferDialog" within 2
wait 1
key back
wait 1
tap WorkshopTab
wait 1
tap MapTab
wait 1
expect /panel == "")");
  LookAt("GemMine");
  // A tap on the spot still opens the offer on request, after it has stopped coming by itself.
  Drive(
      "tap SpecialCollectButton/Collect\nwait until /panel == \"MapOfferDialog\" within 2\nwait 1\nkey "
      "back\nwait 1");
  EXPECT_TRUE(engine::Scenes::Find("Boards"));
  // For sale, the spot wears the shop's mark and not the ring of a reward that waits.
  EXPECT_TRUE(engine::Scenes::Find("ForSale"));
  EXPECT_FALSE(engine::Scenes::Find("SpecialCollectButton")->Find("Collect/Bubble/Ring")->ActiveSelf());

  // Ownership takes effect at once, without a restart: the boards and the sale mark go, and the
  // ring appears.
  GlimmetItemTransaction("map_building_gems", 1, true).ApplyTransaction("Test", false);
  EXPECT_FALSE(engine::Scenes::Find("Boards"));
  EXPECT_FALSE(engine::Scenes::Find("ForSale"));
  EXPECT_TRUE(engine::Scenes::Find("SpecialCollectButton")->Find("Collect/Bubble/Ring")->ActiveSelf());
  Drive("expect /hard == 0\ntap SpecialCollectButton/Collect\nexpect /hard > 0");
}

TEST_F(MapTest, AWalkerTakesEachWaypointsScaleAndStopsAtTheLast) {
  Boot();
  const auto walker = engine::Instantiate(engine::Prefab("map/Walk"))->GetInChildren<GobbertMapPath>();
  // Walks from waypoint 0 to waypoint 2. After one second it is about at x = 1 and still on its
  // way, with the particles off.
  walker->Initialize(0, 2);
  Game.RunSeconds(1);
  EXPECT_NEAR(walker->Object().WorldPosition().X, 1, 0.1);
  EXPECT_FALSE(walker->Particles->ActiveSelf());
  Game.RunSeconds(2);
  // After the walk it stands exactly on the last waypoint and has taken its scale, here mirrored,
  // and the particles come on.
  EXPECT_EQ(walker->Object().WorldPosition(), engine::Vec3(2, 2));
  EXPECT_EQ(walker->Object().Scale().X, -1);
  EXPECT_TRUE(walker->Particles->ActiveSelf());
}

TEST_F(MapTest, AWorkplaceTakesGobbertAndGumIsSetOnce) {
  StartAtLevel(1);
  const auto place = engine::SceneObject::Create("Place");
  // The workplace is put together by hand, so its fields have to be set before RefreshWorkplace
  // uses them.
  const auto workplace = place->Add<Workplace>();
  workplace->Content = engine::SceneObject::Create("Content", place);
  workplace->PocklePosition = place;
  place->SetPosition({3, 4});
  workplace->RefreshWorkplace(true);
  EXPECT_EQ(GobbertMap::Instance->Object().WorldPosition(), engine::Vec3(3, 4));
  // Decorating hides the content of the workplace, which hears of the change of state without
  // another refresh.
  GameStateManager::Instance->ChangeGameState(GameState::DECORATION);
  EXPECT_FALSE(workplace->Content->ActiveSelf());

  const auto gum = place->Add<BuildingGum>();
  gum->GumSprite = engine::SceneObject::Create("Gum", place);
  gum->InitializeBuildingGum(0);
  // The first call, with 0, hid the gum; the second asks for it back and must be ignored.
  gum->InitializeBuildingGum(1);
  EXPECT_FALSE(gum->GumSprite->ActiveSelf());
}

}  // namespace
}  // namespace moonmill
