/*
 * Drives coroutines, delayed calls, replies and events by running frames by hand, then compares
 * what happened with an exact string. Worker adds a letter to Trail as a step completes, so a
 * missing, repeated or early step shows. The letter x marks steps that must not be reached. A
 * frame lasts 1/60 s, which lets the tests turn frame counts into times.
 */
#include "engine/math/Random.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

struct Worker : Component {
  std::string Trail;
  RoutineHandle Self;

  void Mark() { Trail += "m"; }
  Routine Step(Wait wait, char mark) {
    co_await wait;
    Trail += mark;
  }
  Routine Instant() {
    Trail += "i";
    co_return;
  }
  Routine Chain(Reply<char> reply) {
    co_await Step(Seconds(0), 'a');
    co_await Step(EndOfFrame(), 'b');
    co_await Step(EndOfFrame(), 'c');
    Trail += co_await reply;
  }
  Routine StopsItself() {
    co_await NextFrame();
    // Self is assigned from what StartRoutine returns, so the wait above must give up control
    // first. After the stop the body runs on to its next co_await and is not resumed.
    Self.Stop();
    co_await Step(NextFrame(), 'x');
  }
  Routine Trips() {
    co_await NextFrame();
    Ref<Worker>()->Mark();
  }
  Routine Follows(Routine inner) {
    co_await inner;
    Trail += "x";
  }
};

using Routines = support::EngineTest;

TEST_F(Routines, EveryWaitGivesUpControlOnce) {
  const Ref<Worker> worker = Make<Worker>();
  EXPECT_FALSE(worker->StartRoutine(worker->Instant()).Running());

  const Reply<char> reply;
  const RoutineHandle chain = worker->StartRoutine(worker->Chain(reply));
  // One frame adds a, then b at its end. The wait for c begins in that same end of frame, so it
  // takes the next one. The last round shows the chain holding until the reply comes.
  for (const char* trail : {"i", "iab", "iabc", "iabc"}) {
    EXPECT_EQ(worker->Trail, trail);
    RunFrames();
  }
  reply.Send('d');
  reply.Send('e');
  RunFrames();
  EXPECT_EQ(worker->Trail, "iabcd");
  EXPECT_FALSE(chain.Running());
}

TEST_F(Routines, GameSecondsFollowTheTimeScaleAndRealSecondsCountAPause) {
  const Ref<Worker> worker = Make<Worker>();
  worker->StartRoutine(worker->Step(Seconds(1), 'g'));
  worker->StartRoutine(worker->Step(RealSeconds(100), 'r'));
  Engine->SetPaused(true);
  Clock->Advance(100);
  Engine->SetPaused(false);
  Time::SetScale(2);
  // 29 frames at scale 2 make 29/60 * 2, about 0.97 game seconds; the 30th completes the second.
  RunFrames(29);
  EXPECT_EQ(worker->Trail, "r");
  RunFrames();
  EXPECT_EQ(worker->Trail, "rg");
}

TEST_F(Routines, DeactivationStopsRoutinesButNotDelayedCalls) {
  const Ref<Worker> worker = Make<Worker>();
  worker->SetEnabled(false);
  worker->StartRoutine(worker->Step(NextFrame(), 'a'));
  worker->Self = worker->StartRoutine(worker->StopsItself());
  worker->StartRoutine(worker->Step(Seconds(1), 'x'));
  // Falls due at 1 and 2 seconds, both while the object is inactive, hence mm.
  worker->CallEvery(1, 1, &Worker::Mark);
  worker->CallAfter(1, [&] { worker->Trail += "x"; }).Cancel();
  RunFrames(3);
  worker->Object().SetActive(false);
  RunSeconds(2);
  worker->Object().SetActive(true);
  worker->CancelCalls(&Worker::Mark);
  RunSeconds(2);
  EXPECT_EQ(worker->Trail, "amm");
}

TEST_F(Routines, AnExceptionEndsTheRoutineAndThoseThatAwaitItWithOneError) {
  const Ref<Worker> worker = Make<Worker>();
  ExpectError("Used an empty Ref");
  worker->StartRoutine(worker->Follows(worker->Trips()));
  worker->StartRoutine(worker->Step(NextFrame(), 'a'));
  RunFrames(2);
  EXPECT_EQ(worker->Trail, "a");
  EXPECT_EQ(Log.Count("Exception in Worker"), 1);
}

TEST_F(Routines, NothingReachesADestroyedOwner) {
  int reached = 0;
  Event<> event;
  const Ref<Worker> worker = Make<Worker>();
  const auto reach = [&] { ++reached; };
  const int subscriptions = Subscribers::Total();
  event.Add(&*worker, reach);
  worker->CallAfter(0.5, reach);
  Reply<>::Of({}, 0.5).Then(&*worker, reach);
  const RoutineHandle routine = worker->StartRoutine(worker->Step(Seconds(0.5), 'x'));
  Destroy(worker->Object());
  RunSeconds(1);
  event.Raise();
  EXPECT_EQ(reached, 0);
  EXPECT_FALSE(routine.Running());
  // The dead owner's subscription goes at the event's next change.
  event.Add(&Listener, [] {});
  EXPECT_EQ(Subscribers::Total(), subscriptions + 1);
}

TEST_F(Routines, EventsRunOverASnapshotAndOneRemovalTakesOne) {
  const Ref<Worker> worker = Make<Worker>();
  Event<int> event;
  event.Add(&Listener, [&](int depth) {
    worker->Trail += std::to_string(depth);
    event.Remove(worker, &Worker::Mark);
    if (depth == 0) event.Raise(1);
  });
  for (int copy = 0; copy < 3; ++copy) event.Add(&*worker, &Worker::Mark);
  // The outer raise holds the listener and three marks. The nested one, begun after one removal,
  // runs two marks, and the outer still runs its three: 01, then five m. One mark is left for
  // Raise(2), which removes it but still calls it.
  event.Raise(0);
  EXPECT_EQ(worker->Trail, "01mmmmm");
  event.Raise(2);
  event.Raise(3);
  EXPECT_EQ(worker->Trail, "01mmmmm2m3");
}

TEST_F(Routines, ASecondEngineStartsAfresh) {
  static Static<int> counter{5};
  ++*counter;
  const uint64_t firstDraw = Chance().Bits();
  RunSeconds(1);
  Restart();
  EXPECT_EQ(*counter, 5);
  EXPECT_EQ(Chance().Bits(), firstDraw);
  EXPECT_EQ(Time::RealSeconds(), 0);
}

}  // namespace
