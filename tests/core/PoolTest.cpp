/*
 * These tests drive an object pool through its requests, returns and loading, and check a shared
 * list pool at the end. The fixture sets up two pooled assets: one with two spares made in
 * advance, one with none. A spare is a child of the pool's own object, so counting children shows
 * where an instance is. Loading and awaited requests need frames to run before their results can
 * be read.
 */
#include "core/CoreTest.h"
#include "core/pools/ListPool.h"
#include "core/pools/ObjectPool.h"
#include "engine/ui/Canvas.h"

namespace moonmill {
namespace {

class PoolTest : public CoreTest {
 protected:
  // InitializeOnStart is false, so the pool does nothing until a test calls Load or asks for an
  // object.
  PoolTest() {
    AddPrefab("fx/Spark", "{}");
    AddPrefab("Sign", R"({"Components": [{"$type": "Canvas"}]})");
    Pool = Spawn(R"({"Components": [{"$type": "ObjectPool", "InitializeOnStart": false, "ObjectPoolAssets": [
        {"AssetReference": "fx/Spark", "AmountToSpawn": 2}, {"AssetReference": "Sign"}]}]})")
               ->Get<ObjectPool>();
  }
  void Load() {
    Pool->StartLoading();
    RunFrames();
  }

  engine::Ref<ObjectPool> Pool;
};

TEST_F(PoolTest, HandsOutSparesOldestFirstAndThenMakesMore) {
  ExpectWarning("Calling pool before it is inited");
  // The early request comes back empty but also starts the loading, which is why the pool is
  // loaded after the frames below without Load.
  EXPECT_FALSE(Pool->GetObjectForType("Spark"));
  RunFrames();
  ASSERT_TRUE(Pool->IsLoaded);
  const auto spares = Pool->Object().Children();
  ASSERT_EQ(spares.size(), 2);

  const auto user = engine::SceneObject::Create("User");
  for (const auto& spare : spares) {
    EXPECT_EQ(Pool->GetObjectForType("Spark", user), spare);
    EXPECT_FALSE(spare->ActiveSelf());
  }
  // Both spares are used up, so this third instance is newly made, and the user ends with 2 + 1 =
  // 3 children.
  EXPECT_EQ(Pool->GetObjectForType("Spark", user)->Name, "Spark");
  EXPECT_EQ(user->ChildCount(), 3);
  // Type names are matched with their case, and an object of no pooled type is refused.
  EXPECT_FALSE(Pool->GetObjectForType("spark"));
  EXPECT_FALSE(Pool->PoolObject(user));
}

TEST_F(PoolTest, StillReportsToALoaderThatComesAfterAnEarlyRequest) {
  ExpectWarning("Calling pool before it is inited");
  Pool->GetObjectForType("Spark");
  RunFrames();
  Pool->OnFinishedLoading.Add(&Listener, [this] { Heard.emplace_back("loaded"); });
  Load();
  EXPECT_THAT(Heard, ElementsAre("loaded"));
  // Still two spares: loading again reports to the listener but does not spawn the set twice.
  EXPECT_EQ(Pool->Object().ChildCount(), 2);
}

TEST_F(PoolTest, MakesAnAwaitedInstanceLaterAndTakesACanvasBackDisabled) {
  Load();
  const auto user = engine::SceneObject::Create("User");
  const auto reply = Pool->GetObjectForTypeAsync("Sign", user);
  EXPECT_EQ(user->ChildCount(), 0);
  RunFrames();
  const auto sign = reply.Result();
  // With false the object keeps its parent and stays active; its canvas is switched off instead.
  EXPECT_TRUE(Pool->PoolObject(sign, false));
  EXPECT_EQ(sign->Parent(), user);
  EXPECT_TRUE(sign->ActiveSelf() && !sign->Get<engine::Canvas>()->Enabled());
  EXPECT_EQ(Pool->GetObjectForTypeAsync("Sign").Result(), sign);
}

TEST_F(PoolTest, NeverHandsOutAnInstanceTwiceOrADestroyedOne) {
  Load();
  const auto sign = Pool->GetObjectForType("Sign");
  Pool->PoolObject(sign);
  // The second return must not store the sign again, or the two requests below would both receive
  // it.
  Pool->PoolObject(sign);
  EXPECT_EQ(Pool->GetObjectForType("Sign"), sign);
  EXPECT_NE(Pool->GetObjectForType("Sign"), sign);

  Pool->PoolObject(sign);
  engine::Destroy(sign);
  RunFrames();
  EXPECT_TRUE(Pool->GetObjectForType("Sign"));
}

TEST_F(PoolTest, CopiesADirectTemplate) {
  Pool->AddObjectToPool(Spawn(R"({"Name": "Bead", "Tag": "Round"})"));
  Load();
  EXPECT_EQ(Pool->GetObjectForType("Bead")->Tag, "Round");
}

TEST_F(PoolTest, AListComesBackEmptyAndOnlyOnce) {
  auto& list = ListPool<int>::Get();
  list = {1, 2, 3};
  ListPool<int>::Release(list);
  ExpectError("already released");
  ListPool<int>::Release(list);
  // The same address returns once, emptied. Had the refused second release stored it again, the
  // last Get would return it too.
  EXPECT_EQ(&ListPool<int>::Get(), &list);
  EXPECT_THAT(list, IsEmpty());
  EXPECT_NE(&ListPool<int>::Get(), &list);
}

}  // namespace
}  // namespace moonmill
