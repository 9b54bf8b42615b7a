/*
 * Plays animations on small rigs written as JSON in the tests, then checks in which order events
 * and end callbacks are heard and where the bones come to lie. The puppet's event listener and the
 * tests' callbacks write into one shared list, so a single comparison covers the order between
 * them. The last two tests turn to the shipped rigs: one runs the content check, the other poses
 * their animations moment by moment and uses the two geometry helpers to find pictures that hang
 * loose.
 */
#include "engine/skeleton/Skeleton.h"

#include <gmock/gmock.h>

#include <array>
#include <ranges>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/RigFile.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/text/Strings.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The corners of a bone's picture as posed, in the rig's space.
std::array<Vec2, 4> PictureCorners(const Sprite& sprite, const Affine& place) {
  // The corners run round the outline, so neighbours in the array share an edge. PicturesMeet
  // takes its edges from that order.
  const Rect rect = sprite.AroundPivot(sprite.Size());
  return {place.Point(rect.At({0, 0})), place.Point(rect.At({1, 0})), place.Point(rect.At({1, 1})),
          place.Point(rect.At({0, 1}))};
}

// Two parallelograms meet unless an edge of one separates them.
bool PicturesMeet(const std::array<Vec2, 4>& a, const std::array<Vec2, 4>& b) {
  // Opposite edges of a parallelogram are parallel, so two neighbouring edges of each shape give
  // every direction that could separate them.
  for (const auto* shape : {&a, &b}) {
    for (size_t corner = 0; corner < 2; ++corner) {
      const Vec2 edge = (*shape)[corner + 1] - (*shape)[corner];
      const Vec2 normal{-edge.Y, edge.X};
      const auto spread = [&](const std::array<Vec2, 4>& points) {
        const auto [low, high] = std::ranges::minmax(
            points | std::views::transform([&](Vec2 point) { return Dot(point, normal); }));
        return std::pair{low, high};
      };
      const auto [lowA, highA] = spread(a);
      const auto [lowB, highB] = spread(b);
      // Spans that just touch count as meeting: 0 to 2 and 2 to 5 meet, 0 to 2 and 3 to 5 do not.
      if (highA < lowB || highB < lowA) return false;
    }
  }
  return true;
}

class SkeletonTest : public support::EngineTest {
 protected:
  // A hand on an arm, listed child first, under an inactive object.
  Ref<Skeleton> SpawnPuppet() {
    // "At" is measured in the rig's own space even for a child: the hand rests 300 from the rig's
    // origin and so 200 from the arm.
    Assets::Override(RigPath("puppet"), R"({
      "Bones": {"hand": {"Parent": "arm", "At": [300, 0]}, "arm": {"At": [100, 0]}},
      "Skins": {"bare": {}, "gloved": {}},
      "Animations": {
        "raise": {"Duration": 1, "Blend": 0, "Events": {"top": 1, "start": 0},
                  "Keys": {"arm.turn": "0: 0, 1: 90 linear", "hand.scale": "0: 1, 1: 2"}},
        "sway": {"Duration": 0.5, "Blend": 0.4, "Events": {"swish": 0.25}},
        "still": {"Duration": 0}}})");
    const auto skeleton =
        Spawn(
            R"({"Active": false, "Position": [10, 0], "Components": [{"$type": "Skeleton", "Data": "puppet"}]})")
            ->Get<Skeleton>();
    skeleton->OnEvent.Add(&Listener, [this](const std::string& name) { Heard.push_back(name); });
    return skeleton;
  }
  // The lambda keeps the pointer and not a copy, so the text must outlive the callback, as a
  // literal does.
  Callback<> Note(const char* text) {
    return {&Listener, [this, text] { Heard.emplace_back(text); }};
  }

  std::vector<std::string> Heard;
};

// A looping animation calls back at the end of each pass. Sway lasts 0.5, so raise, queued at 0.6,
// starts at 1.0, after the second "looped".
TEST_F(SkeletonTest, AQueuedAnimationWaitsForTheEndOfTheLoop) {
  const auto puppet = SpawnPuppet();
  puppet->QueueAnimation("sway", true, Note("looped"));
  RunSeconds(0.6);
  puppet->QueueAnimation("raise", false, Note("raised"));
  RunSeconds(0.3);
  EXPECT_EQ(puppet->CurrentAnimation(), "sway");
  RunSeconds(3);
  EXPECT_THAT(Heard, ElementsAre("swish", "looped", "swish", "looped", "start", "top", "raised"));
  EXPECT_FALSE(puppet->Playing());
}

// At this scale one frame covers more than raise and a pass of sway together. The events must
// still come in order, sway must leave its loop for what is queued, and the loop of length 0 must
// end after one "done" instead of turning for ever.
TEST_F(SkeletonTest, ALongStepMissesNoEventAndALoopOfNoLengthEnds) {
  const auto puppet = SpawnPuppet();
  puppet->TimeScale = 1000;
  puppet->SetAnimation("raise");
  puppet->QueueAnimation("sway", true);
  puppet->QueueAnimation("still", true, Note("done"));
  RunSeconds(0.1);
  EXPECT_THAT(Heard, ElementsAre("start", "top", "swish", "done"));
}

TEST_F(SkeletonTest, AHandlerThatChangesTheTrackCancelsWhatWasToCome) {
  const auto puppet = SpawnPuppet();
  // Sway's end callback sets raise, which drops the queued still. Raise sends "start" at time 0,
  // where the listener takes the data away, so neither "top" nor "raised" follows.
  puppet->SetAnimation("sway", false,
                       {puppet, [&] { puppet->SetAnimation("raise", false, Note("raised")); }});
  puppet->QueueAnimation("still", false, Note("dropped"));
  puppet->OnEvent.Add(&Listener, [&](const std::string& name) {
    if (name == "start") puppet->SetData({});
  });
  RunSeconds(3);
  EXPECT_THAT(Heard, ElementsAre("swish", "start"));
  EXPECT_EQ(puppet->CurrentAnimation(), "");
}

TEST_F(SkeletonTest, AFollowerRidesItsBoneThroughHoldAndBlend) {
  const auto puppet = SpawnPuppet();
  const auto rider = Spawn(R"({"Components": [{"$type": "BoneFollower", "Bone": "hand"}]})");
  rider->Get<BoneFollower>()->Skeleton = puppet;
  puppet->SetAnimation("raise");
  RunSeconds(2);
  // Raise ended after 1 second and holds its last pose. The arm at 100 has turned by 90 degrees,
  // so the hand stands 200 above it: (100, 200) in pixels, (1, 2) in units, (11, 2) with the
  // puppet at 10.
  EXPECT_LT(Distance(rider->WorldPosition(), {11, 2}), 0.001);
  EXPECT_NEAR(rider->Rotation(), 90, 0.01);
  EXPECT_NEAR(rider->Scale().X, 2, 0.001);

  puppet->SetAnimation("sway", true);
  // Half of sway's blend of 0.4 has passed, so the turn is about midway between 90 and 0. Sway has
  // no keys, so after the blend the hand is at rest, at 10 + 3.
  RunSeconds(0.2);
  EXPECT_NEAR(rider->Rotation(), 45, 8);
  RunSeconds(0.35);
  EXPECT_LT(Distance(rider->WorldPosition(), {13, 0}), 0.001);
}

TEST_F(SkeletonTest, OnlyACanvasMakesAPixelAUnit) {
  const auto puppet = SpawnPuppet();
  puppet->Object().SetParent(Make<SortingGroup>()->Object());
  EXPECT_FLOAT_EQ(puppet->BonePlace("hand").value().Origin.X, 3);
  puppet->Object().SetParent(Make<Canvas>()->Object());
  EXPECT_FLOAT_EQ(puppet->BonePlace("hand").value().Origin.X, 300);
}

TEST_F(SkeletonTest, AnUnknownSkinChangesNothingAndAKnownOneSurvivesASwap) {
  ExpectWarning("has no skin \"booted\"");
  const auto puppet = SpawnPuppet();
  EXPECT_EQ(puppet->Skin(), "bare");
  EXPECT_TRUE(puppet->SetSkin("gloved"));
  EXPECT_FALSE(puppet->SetSkin("booted"));
  Assets::Override(RigPath("twin"), R"({"Base": "puppet"})");
  puppet->SetData(SkeletonData("twin"));
  EXPECT_EQ(puppet->Skin(), "gloved");
}

TEST_F(SkeletonTest, TheContentCheckNamesEachFault) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"Base": "faulty"})", "bases form a cycle"},
      {R"({"Bones": {"a": {"Parent": "b"}, "b": {"Parent": "a"}}})", "bones form a cycle"},
      {R"({"Animations": {"x": {"Include": ["x"]}}})", "includes form a cycle"},
      {R"({"Animations": {"x": {"Duration": 1, "Keys": {"leg.turn": "1"}}}})",
       "x: leg.turn: there is no bone"},
      {R"({"Bones": {"a": {}}, "Animations": {"x": {"Duration": 1, "Keys": {"a.turn": "1: 0, 0: 1"}}}})",
       "out of order"},
      {R"({"Bones": {"a": {}}, "Animations": {"x": {"Duration": 1, "Keys": {"a.turn": "0: 1 wobbly"}}}})",
       "not a number"},
      {R"({"Animations": {"x": {"Duration": 1, "Events": {"late": 2}}}})", "lies outside"},
      {R"({"Values": {"look": "odd"}, "Bones": {"a": {"Sprite": "{look}_hat"}}})", "no sprite \"odd_hat\""},
  };
  // Every file goes under the same key, which lets the first case name itself as its base. Exactly
  // one problem is expected of each, so a fault must not bring others with it.
  for (const auto& [file, fault] : cases) {
    Assets::Override(RigPath("faulty"), file);
    std::vector<std::string> problems;
    SkeletonData("faulty").Check(problems);
    EXPECT_THAT(problems, ElementsAre(HasSubstr(fault)));
  }
}

// Most rigs are loaded by key, so no scene leads the content check to them.
TEST_F(SkeletonTest, EveryRigOfTheContentIsSound) {
  const auto keys = Assets::Keys("skeletons", ".json");
  // With no keys the loop would pass without checking a thing.
  ASSERT_FALSE(keys.empty());
  std::vector<std::string> problems;
  for (const std::string& key : keys) {
    if (!IsAbstractRig(key)) SkeletonData(key).Check(problems);
  }
  EXPECT_THAT(problems, IsEmpty());
}

// Lights, shadows, sparkles, a lid that flies off and what rises out of a box float free. Every other
// picture of a character touches the nearest picture among its ancestors, or another picture that hangs from
// that one (from the rig's root when none above it shows), at every moment of every animation in every skin.
TEST_F(SkeletonTest, EveryCharacterStaysInOnePiece) {
  const std::set<std::string> loose = {"shadow",    "glow",  "rays", "flash",  "twinkle_l",
                                       "twinkle_r", "snore", "item", "thread", "star_l",
                                       "star_r",    "title", "lid"};
  std::vector<std::string> apart;
  for (const std::string& key : Assets::Keys("skeletons", ".json")) {
    if (IsAbstractRig(key) || key == "map_clouds" || key == "lootbox_plain") continue;
    const auto rig = SkeletonData(key).Load();
    const int bones = static_cast<int>(rig->Bones.size());
    // A bone counts as descending from itself, so the holder below is among the pictures that can
    // be touched.
    const auto descends = [&](int bone, int from) {
      while (bone >= 0 && bone != from) bone = rig->Bones[bone].Parent;
      return bone == from;
    };
    for (const auto& [skinName, skin] :
         rig->Skins.empty() ? OrderedMap<std::string, Rig::Skin>{{"", {}}} : rig->Skins) {
      std::vector<Sprite> sprites;
      for (const RigBone& bone : rig->Bones) {
        const std::string name = skin.GetOr(bone.Name, bone.SpriteName);
        sprites.push_back(name.empty() ? Sprite() : Sprite(name));
      }
      for (const auto& [animationName, animation] : rig->Animations) {
        std::set<int> reported;
        // The slack keeps the last moment in when the summed steps come out slightly above the
        // duration. An animation of length 0 is looked at once.
        for (float time = 0; time <= animation.Duration + 0.0001f; time += 1 / 60.0f) {
          RigPose pose;
          rig->Rest(pose);
          animation.Apply(time, pose);
          std::vector<PlacedBone> placed;
          rig->Place(pose, placed);
          const auto shows = [&](int bone) {
            return sprites[bone] && placed[bone].Alpha > 0.05f && placed[bone].Transform.Invertible() &&
                   !loose.contains(rig->Bones[bone].Name);
          };
          const auto corners = [&](int bone) {
            return PictureCorners(sprites[bone], placed[bone].Transform * rig->Bones[bone].SpritePlace);
          };
          for (int bone = 0; bone < bones; ++bone) {
            if (!shows(bone)) continue;
            int holder = rig->Bones[bone].Parent;
            // This climbs past hidden ancestors but stops at the root, shown or not. The holder is
            // below 0 only when the bone is itself a root, which has nothing to hang from.
            while (holder >= 0 && !shows(holder) && rig->Bones[holder].Parent >= 0)
              holder = rig->Bones[holder].Parent;
            if (holder < 0) continue;
            bool alone = true, joined = false;
            for (int other = 0; other < bones; ++other) {
              // The bone's own children descend from the holder too, so touching one of them is
              // enough. A bone with no other picture to touch is not reported.
              if (other == bone || !shows(other) || !descends(other, holder)) continue;
              alone = false;
              joined = joined || PicturesMeet(corners(bone), corners(other));
            }
            // The insertion comes last in the condition, so only a bone found apart is marked, and
            // it is reported once per animation, at the first such moment.
            if (!alone && !joined && reported.insert(bone).second) {
              apart.push_back(Format("{0} {1} {2}: {3} at {4}s", key, skinName, animationName,
                                     rig->Bones[bone].Name, time));
            }
          }
        }
      }
    }
  }
  EXPECT_THAT(apart, IsEmpty());
}

}  // namespace
}  // namespace engine
