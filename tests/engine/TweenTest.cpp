/*
 * Steps tweens, sequences and animator clips through simulated time and compares the box's place,
 * turn and scale with values worked out by hand. Callbacks add their words to one string, so its
 * content shows both which of them ran and in what order. Many checks fall midway through a
 * motion, and their tolerances leave room for the length of a frame.
 */
#include "engine/tween/Animator.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class TweenTest : public support::EngineTest {
 public:
  Callback<> Note(std::string word) {
    return {&Listener, [this, word] { Notes += word; }};
  }

  Ref<SceneObject> Box = SceneObject::Create("Box");
  std::string Notes;
};

TEST(EaseTest, MatchesTheStandardCurves) {
  // The back and elastic curves go beyond 0 and 1 on purpose, but the input is held within them:
  // OutExpo at 2 gives 1.
  const std::tuple<Ease, float, float> cases[] = {{Ease::OutQuad, 0.5f, 0.75f},
                                                  {Ease::InOutCubic, 0.25f, 0.0625f},
                                                  {Ease::InOutSine, 0.75f, 0.8536f},
                                                  {Ease::OutBack, 0.5f, 1.0877f},
                                                  {Ease::InOutBack, 0.25f, -0.0997f},
                                                  {Ease::OutBounce, 0.5f, 0.7656f},
                                                  {Ease::OutElastic, 0.15f, 1.3536f},
                                                  {Ease::InExpo, 0, 0},
                                                  {Ease::OutExpo, 2, 1}};
  for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(Eased(ease, t), expected, 1e-4) << EnumName(ease);
}

TEST(CurveTest, ClampsEndsExactlyAndRejectsKeysOutOfOrder) {
  const auto curve = FromJson<Curve>(R"([[0.5, 2], [1, 4], [2, 0.1, "InQuad"]])");
  EXPECT_EQ(curve.Evaluate(0), 2);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 3);
  // A key's ease shapes the stretch that leads up to it. Halfway, InQuad gives 0.25, so the value
  // is 4 - 3.9 * 0.25 = 3.025, and the copy must keep that ease.
  EXPECT_FLOAT_EQ(DeepCopy(curve).Evaluate(1.5f), 3.025f);
  EXPECT_EQ(curve.Evaluate(2), 0.1f);
  EXPECT_THROW(FromJson<Curve>("[[1, 0], [0, 1]]"), ReadError);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndRunsWhileInactive) {
  Box->SetActive(false);
  const Tween move =
      MoveXTo(Box, 20, 1).With(Ease::Linear).After(0.5f).OnComplete(Note("done")).OnEnd(Note("."));
  RunSeconds(0.25);
  // The box is moved during the delay, so the tween must start from 10 and not from 0. At 1.0 it
  // has run for half its second, which gives 15.
  Box->SetPosition({10, 3});
  RunSeconds(0.75);
  EXPECT_NEAR(Box->Position().X, 15, 0.2);
  RunSeconds(0.6);
  EXPECT_EQ(Box->Position(), Vec3(20, 3));
  EXPECT_EQ(Notes, "done.");
  EXPECT_FALSE(move);
}

TEST_F(TweenTest, InstantOnesApplyAtTheNextStepInCreationOrderEvenWithTimeStopped) {
  Time::SetScale(0);
  // Both scales end in the same step, so the later one wins. Of the two timed tweens only the
  // unscaled one moves while time is stopped.
  ScaleTo(Box, 2, 0);
  ScaleTo(Box, 3, 0);
  RotateBy(Box, 720, 0.1f).Unscaled();
  MoveXTo(Box, 5, 0.1f);
  EXPECT_EQ(Box->Scale().X, 1);
  RunFrames(10);
  EXPECT_EQ(Box->Scale().X, 3);
  EXPECT_EQ(Box->Rotation(), 720);
  EXPECT_EQ(Box->Position().X, 0);
}

TEST_F(TweenTest, EndsByKillByCompletionWithItsTargetOrOnAnError) {
  // Killing calls OnEnd but not OnComplete, completing skips the delay and jumps to the end, and a
  // destroyed target calls neither.
  MoveXTo(Box, 1, 1).OnComplete(Note("never")).OnEnd(Note("killed "));
  KillTweens(Box);
  MoveYTo(Box, 1, 1).After(5).OnComplete(Note("completed"));
  CompleteTweens(Box);
  EXPECT_EQ(Box->Position(), Vec3(0, 1));

  const Tween orphan = ScaleTo(Box, 2, 0.1f).OnEnd(Note("never"));
  Destroy(Box);
  ExpectError("broken");
  // The tween would last 9 seconds, so it can only be over after 0.2 because the error ended it.
  const Tween thrower = TweenValue(&Listener, 0.0f, 1, 9, [](float) { throw std::runtime_error("broken"); });
  RunSeconds(0.2);
  EXPECT_FALSE(orphan || thrower);
  EXPECT_EQ(Notes, "killed completed");
}

TEST_F(TweenTest, ASequenceKeepsItsOrderThroughOneLongFrame) {
  Sequence(Box)
      .Call(Note("a"))
      .Then(MoveXTo(Box, 4, 0.01f).OnComplete(Note("b")))
      .Also(MoveYTo(Box, 2, 0.02f).OnComplete(Note("c")))
      .Wait(0.01f)
      .Then(MoveBy(Box, {1, 1}, 0.01f))
      .Call(Note("d"))
      .OnComplete(Note("e"));
  // One frame now covers about 0.17 seconds, more than the 0.04 of the whole sequence. MoveBy must
  // read its start after the moves before it, which gives (4, 2) + (1, 1).
  Time::SetScale(10);
  RunFrames();
  EXPECT_EQ(Notes, "abcde");
  EXPECT_EQ(Box->Position(), Vec3(5, 3));
}

TEST_F(TweenTest, LoopingSequencesRewindTheirSteps) {
  const auto there = [this] {
    return Sequence(Box)
        .Then(MoveXTo(Box, 1, 0.5f).With(Ease::Linear))
        .Then(MoveXTo(Box, 3, 0.5f).With(Ease::Linear))
        .Call(Note("x"));
  };
  there().Loops(2, Loop::Yoyo);
  RunSeconds(1.25);
  // After 1.25 seconds the way back is 0.25 old: halfway from 3 to 1. The call does not sound
  // again on the way back, so there is one "x".
  EXPECT_NEAR(Box->Position().X, 2, 0.1);
  RunSeconds(1);
  EXPECT_EQ(Box->Position().X, 0);
  EXPECT_EQ(Notes, "x");

  there().Loops(Tween::Forever);
  // Two whole passes add two more "x", and the third, begun again from 0, is halfway to 1.
  RunSeconds(2.25);
  EXPECT_NEAR(Box->Position().X, 0.5, 0.1);
  EXPECT_EQ(Notes, "xxx");
}

TEST_F(TweenTest, OverlappingAndKilledPunchesLeaveNoDrift) {
  // Each punch starts at the peak of the one before. Were the offsets added up or taken as the new
  // rest, the scale would climb beyond 1.2.
  for (int punch = 0; punch < 5; ++punch) {
    PunchScale(Box, Vec3::All(0.2f), 0.3f, 0, 0);
    RunSeconds(0.15);
    EXPECT_NEAR(Box->Scale().X, 1.2, 0.01);
  }
  const Tween wobble = PunchRotation(Box, 10, 1);
  RunSeconds(0.2);
  EXPECT_LT(Box->Rotation(), -5);
  wobble.Kill();
  EXPECT_EQ(Box->Rotation(), 0);
  EXPECT_EQ(Box->Scale(), Vec3::All(1));
}

TEST_F(TweenTest, AnAnimatorPlaysClipsRaisesEventsAndUndoesThem) {
  const auto object =
      Spawn(R"({"Position": [0, 10], "Children": [{"Name": "Cap"}, {"Name": "Spark", "Active": false}],
    "Components": [{"$type": "Animator", "Default": "Idle", "Triggers": {"Reset": ""}, "Clips": {
      "Idle": {"Loop": true, "Tracks": [{"Property": "Y", "Keys": [[0, 0], [1, 4]]}]},
      "Hit": {"Next": "Idle", "Tracks": [{"Target": "Cap", "Property": "Scale", "Keys": [[0, 2], [0.5, 3]]}],
              "Events": [{"Time": 0.25, "Do": [["Spark:SetActive", true]]}]}}}]})");
  const auto animator = object->Get<Animator>();
  RunSeconds(1.5);
  // Tracks add to the object's own place: 1.5 seconds into the loop the key value is 2, on top of
  // 10.
  EXPECT_NEAR(object->Position().Y, 12, 0.1);

  animator->Play("Hit");
  // Play undoes the old clip and applies the new one's first keys at once, without waiting for a
  // frame.
  EXPECT_NEAR(object->Position().Y, 10, 1e-4);
  EXPECT_EQ(object->Find("Cap")->Scale().X, 2);
  RunSeconds(0.2);
  EXPECT_FALSE(object->Find("Spark")->ActiveSelf());
  RunSeconds(0.5);
  EXPECT_TRUE(object->Find("Spark")->ActiveSelf());
  EXPECT_EQ(animator->CurrentClip(), "Idle");
  EXPECT_EQ(object->Find("Cap")->Scale().X, 1);

  animator->SetTrigger("Reset");
  EXPECT_FALSE(animator->HasClip());
}

TEST_F(TweenTest, AnAnimatorKeepsPlayingItsClipWhenTheClipsBeforeItChange) {
  const auto object = Spawn(R"({"Components": [{"$type": "Animator", "Clips": {
      "Rise": {"Tracks": [{"Property": "Y", "Keys": [[0, 0], [1, 4]]}]},
      "Slide": {"Tracks": [{"Property": "X", "Keys": [[0, 0], [1, 4]]}]},
      "Turn": {"Tracks": [{"Property": "Rotation", "Keys": [[0, 0], [1, 90]]}]}}}]})");
  const auto animator = object->Get<Animator>();
  animator->Play("Slide");
  RunSeconds(0.25);
  animator->Clips.Remove("Rise");
  RunSeconds(0.25);
  // With "Rise" gone, "Slide" moves up to its place in the list. The clip must go on from where it
  // was, with "Turn" not taking over and "Rise" leaving nothing behind.
  EXPECT_NEAR(object->Position().X, 2, 0.1);
  EXPECT_EQ(object->Rotation(), 0);
  EXPECT_EQ(object->Position().Y, 0);
}

}  // namespace
}  // namespace engine
