/*
 * Tests small widgets in a bare engine scene, without booting the game: each test spawns a widget
 * from JSON or code, runs time for longer than its tweens and reads the result. Types are
 * registered in the fixture's constructor, because the JSON names components by type.
 */
#include "app/Game.h"
#include "core/widgets/FloatingButton.h"
#include "shell/dialogs/BottomDialogTween.h"
#include "shell/screen/UIManager.h"
#include "shell/widgets/ParticleTweenLife.h"
#include "shell/widgets/ProgressBarExtension.h"
#include "support/EngineTest.h"

namespace moonmill {
namespace {

class ShellWidgetsTest : public support::EngineTest {
 public:
  ShellWidgetsTest() { RegisterTypes(); }
};

// Records the outcome of each tap as a character, so one string shows both the number and the
// order of accepted and refused taps.
struct CountingButton : FloatingButton {
  bool CanClick() override { return HasRoom; }
  void Clicked() override { Heard += "+"; }
  void ClickedFail() override { Heard += "-"; }

  bool HasRoom = true;
  std::string Heard;
};

TEST_F(ShellWidgetsTest, AFloatingButtonTakesOneTapASquashAndCanStopBobbing) {
  const auto button = Make<CountingButton>();
  button->CollectParent = &button->Object();
  button->MoveAmount = 10;
  button->MoveDuration = 2;
  button->ScaleTo = engine::Vec3::All(0.5f);
  button->ScaleToDuration = button->ScaleBackDuration = 0.2f;
  button->TryClick();
  // This tap arrives during the squash and must leave no mark. The half second that follows covers
  // both 0.2-second halves of the squash.
  button->TryClick();
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(button->Object().Scale().X, 1);
  button->HasRoom = false;
  button->TryClick();
  // Passing true gets through although CanClick still says no, which gives the last plus in "+-+".
  button->TryClick(true);
  EXPECT_EQ(button->Heard, "+-+");

  const float height = button->Object().Position().Y;
  button->Stop();
  RunSeconds(0.5);
  EXPECT_EQ(button->Object().Position().Y, height);
  button->Resume();
  RunSeconds(0.5);
  EXPECT_GT(button->Object().Position().Y, height);
}

TEST_F(ShellWidgetsTest, ABottomSheetOpensToSevenTenthsOfTheCanvas) {
  // The expected heights are 0.7 of the canvas: 0.7 x 1920 = 1344 and 0.7 x 2160 = 1512.
  for (const auto& [screen, open] : {std::pair{engine::Vec2{540, 1200}, 1344.0f}, {{1200, 2400}, 1512.0f}}) {
    engine::Screen::Resize(screen);
    Spawn(R"({"Components": [{"$type": "Canvas"}, {"$type": "UIManager"}]})");
    RunFrames();
    const auto sheet =
        Spawn(R"({"Components": [{"$type": "BottomDialogTween", "PanelRect": ".", "InDuration": 0.2}]})");
    sheet->Get<BottomDialogTween>()->StartShowing();
    RunSeconds(0.3);
    EXPECT_NEAR(sheet->Size().Y, open, 0.1);
    EXPECT_NEAR(sheet->Position().Y, open, 0.1);
  }
}

TEST_F(ShellWidgetsTest, TweeningParticlesOutFirstCompletesTheWayIn) {
  const auto effect = Spawn(R"({"Components": [{"$type": "ParticleSystem"},
      {"$type": "ParticleTweenLife", "TweenInValue": 5, "TweenInDuration": 1, "TweenOutDuration": 1}]})");
  effect->Get<ParticleTweenLife>()->TweenIn();
  // No time has passed since TweenIn, so the lifetime of 5 read next can only come from finishing
  // the first tween at once. The way out then runs from there down to 0.
  effect->Get<ParticleTweenLife>()->TweenOut();
  EXPECT_EQ(effect->Get<engine::ParticleSystem>()->Settings.StartLifetime, 5);
  RunSeconds(1.1);
  EXPECT_EQ(effect->Get<engine::ParticleSystem>()->Settings.StartLifetime, 0);
}

TEST_F(ShellWidgetsTest, ABarReportsEveryStep) {
  std::vector<float> steps;
  ProgressBarExtension::UpdateValues(Spawn(R"({"Prefab": "ui/Bar"})")->Get<ProgressBar>(), 1, 2, true, false,
                                     0, {&Listener, [&](float fill) { steps.push_back(fill); }});
  RunSeconds(1);
  // A value of 1 out of 2 ends at 0.5, and more than five reports prove that the fill moved there
  // gradually.
  ASSERT_GT(steps.size(), 5u);
  EXPECT_EQ(steps.back(), 0.5f);
}

}  // namespace
}  // namespace moonmill
