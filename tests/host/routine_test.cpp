/*
 * Runs coroutines on a behaviour of the current scene and checks when they resume, in which order,
 * and what ends them. The fixture's small coroutines append to `notes` as they get past a wait,
 * and several add to `released` when their locals are destroyed, so a test reads the order from
 * one and the clean-up from the other. The tests start them through a behaviour and step the
 * frames themselves, 60 to a second.
 */
#include "host/core/scope_exit.h"
#include "support/engine_test.h"
#include "support/logged_errors.h"

namespace {

using host::Behaviour;
using host::Node;
using testing::ElementsAre;

class Routines : public EngineTest {
 protected:
  // A routine may still be waiting when its test ends, as "game" is at scale zero. Its guard
  // writes to `released`, so it has to go while the fixture exists.
  void TearDown() override { owner.StopAllRoutines(); }

  // Both parameters are taken by value: the coroutine keeps them across its wait, when a caller's
  // temporaries are long gone.
  Routine iNoteAfter(host::Wait wait, std::string note) {
    const ScopeExit guard([&] { ++released; });
    co_await wait;
    notes.push_back(note);
  }

  Routine iNoteWhen(const bool* condition) {
    co_await WaitUntil([&] { return *condition; });
    notes.push_back("held");
  }

  Routine iStopOwner() {
    const ScopeExit guard([&] { ++released; });
    co_await NextFrame();
    owner.StopAllRoutines();
    notes.push_back("finished its step");
    co_await NextFrame();
    notes.push_back("went on");
  }

  // Takes a pointer because the handle exists only once this call has returned; the caller assigns
  // it before starting the routine.
  Routine iStopItself(const Routine* handle) {
    notes.push_back("first step");
    handle->Stop();
    notes.push_back("rest of the step");
    co_await NextFrame();
    notes.push_back("went on");
  }

  Routine iFail() {
    co_await NextFrame();
    throw std::runtime_error("broken");
  }

  Routine iAround(Routine inner) {
    const ScopeExit guard([&] { ++released; });
    co_await inner;
    notes.push_back("after");
  }

  Routine iGuarded(std::function<void()> onRelease) {
    const ScopeExit guard(onRelease);
    co_await WaitSeconds(100);
  }

  Routine iStopFromCondition(const Routine* handle) {
    const ScopeExit guard([&] { notes.push_back("released"); });
    co_await WaitUntil([&] {
      // The stop comes from inside the routine's own wait, and the condition still has a note to
      // write, so the guard may be released only after it returns.
      handle->Stop();
      notes.push_back("tested");
      return false;
    });
  }

  Behaviour& owner = Node::Create("owner").Add<Behaviour>();
  std::vector<std::string> notes;
  int released = 0;
};

TEST_F(Routines, EveryWaitLastsAFrameAndDeadlinesKeepTheirOrder) {
  const bool holds = true;
  owner.StartRoutine(iNoteAfter(WaitSeconds(1), "first second"));
  owner.StartRoutine(iNoteAfter(WaitSeconds(1), "second second"));
  owner.StartRoutine(iNoteAfter(WaitSeconds(0.99f), "sooner"));
  owner.StartRoutine(iNoteAfter(WaitSeconds(0), "zero"));
  owner.StartRoutine(iNoteWhen(&holds));
  // Even a wait of zero seconds, or a condition that already holds, must not resume in the frame
  // that began it.
  host::Scene::Current().ResumeRoutines();
  EXPECT_THAT(notes, ElementsAre());

  // 59 frames are about 0.983 seconds, short of 0.99. The 60th makes all three due at once, and
  // "sooner" goes first by its deadline although it was started third.
  Frames(59);
  EXPECT_THAT(notes, ElementsAre("zero", "held"));
  Frames();
  EXPECT_THAT(notes, ElementsAre("zero", "held", "sooner", "first second", "second second"));
}

TEST_F(Routines, EqualDeadlinesSetAtDifferentTimesKeepTheirOrderToo) {
  std::vector<std::string> expected;
  // Started at 0, 0.1, 0.2 and so on with waits of 1, 0.9, 0.8, all ten are due at one second and
  // must resume as started, "10" first.
  for (int tenths = 10; tenths > 0; --tenths) {
    expected.push_back(std::to_string(tenths));
    owner.StartRoutine(iNoteAfter(WaitSeconds(float(tenths) / 10), expected.back()));
    Seconds(0.1f);
  }
  EXPECT_EQ(notes, expected);
}

TEST_F(Routines, OnlyGameTimeStandsStillAtScaleZero) {
  bool holds = false;
  host::time::SetScale(0);
  owner.StartRoutine(iNoteAfter(WaitSeconds(0.1f), "game"));
  owner.StartRoutine(iNoteAfter(WaitRealSeconds(0.5f), "real"));
  owner.StartRoutine(iNoteWhen(&holds));
  Seconds(1);
  holds = true;
  Frames();
  EXPECT_THAT(notes, ElementsAre("real", "held"));
}

TEST_F(Routines, StoppingReleasesGuardsAfterTheCurrentStep) {
  owner.StartRoutine(iAround(iStopOwner()));
  owner.StartRoutine(iNoteAfter(NextFrame(), "stopped by the first"));
  Frames(3);
  EXPECT_THAT(notes, ElementsAre("finished its step"));
  // One guard each in `iAround`, `iStopOwner` and the second routine, which was stopped while
  // waiting.
  EXPECT_EQ(released, 3);
  EXPECT_EQ(host::Scene::Current().RoutineCount(), 0);
}

TEST_F(Routines, TheFirstStepRunsInsideTheStartAndAStopFromWithinFinishesIt) {
  Routine stopping;
  stopping = iStopItself(&stopping);
  owner.StartRoutine(stopping);
  EXPECT_THAT(notes, ElementsAre("first step", "rest of the step"));
  EXPECT_FALSE(stopping.IsRunning());
  Frames(2);
  EXPECT_THAT(notes, ElementsAre("first step", "rest of the step"));
  EXPECT_EQ(host::Scene::Current().RoutineCount(), 0);
}

TEST_F(Routines, DeactivationEndsThemForGoodButDisablingDoesNot) {
  owner.StartRoutine(iNoteAfter(NextFrame(), "disabled"));
  owner.SetEnabled(false);
  Frames();
  owner.StartRoutine(iNoteAfter(NextFrame(), "deactivated"));
  // Reactivating at once must not bring the routine back.
  owner.GetNode().SetActive(false);
  owner.GetNode().SetActive(true);
  Frames();
  EXPECT_THAT(notes, ElementsAre("disabled"));
}

TEST_F(Routines, AwaitedStepsRunInPlaceAndStartedOnesAreWaitedFor) {
  owner.StartRoutine(iAround(iNoteAfter(NextFrame(), "inner")));
  // The inner routine already runs on the owner by itself, so the outer one only waits for its
  // end.
  owner.StartRoutine(iAround(owner.StartRoutine(iNoteAfter(WaitSeconds(1), "elsewhere"))));
  Frames();
  EXPECT_THAT(notes, ElementsAre("inner", "after"));
  Seconds(1);
  EXPECT_THAT(notes, ElementsAre("inner", "after", "elsewhere", "after"));
}

TEST_F(Routines, AwaitedStepsThatAreStoppedLetTheOuterRoutineGoOn) {
  const Routine sleeping = iNoteAfter(WaitSeconds(100), "woke");
  owner.StartRoutine(iAround(sleeping));
  sleeping.Stop();
  Frames();
  EXPECT_THAT(std::exchange(notes, {}), ElementsAre("after"));

  Routine polling;
  polling = iStopFromCondition(&polling);
  owner.StartRoutine(iAround(polling));
  Frames(2);
  EXPECT_THAT(notes, ElementsAre("tested", "released", "after"));
}

TEST_F(Routines, AGuardThatStopsItsOwnerAgainStillFindsTheOuterLocals) {
  int releasedBefore = -1;
  const Routine outer = owner.StartRoutine(iAround(iGuarded([&] {
    owner.GetNode().SetActive(false);
    releasedBefore = released;
  })));
  outer.Stop();
  // The inner guard ran before the outer one, whose count was still 0; the second stop must not
  // release that one twice.
  EXPECT_EQ(releasedBefore, 0);
  EXPECT_EQ(released, 1);
}

TEST_F(Routines, NoneOutlivesItsRemovedBehaviour) {
  Behaviour& removed = owner.GetNode().Add<Behaviour>();
  // The guard runs during the removal and tries to start a routine on the behaviour that is going.
  removed.StartRoutine(iGuarded([&] { removed.StartRoutine(iNoteAfter(NextFrame(), "orphan")); }));
  removed.Destroy();
  Frames(2);
  EXPECT_THAT(notes, ElementsAre());
}

TEST_F(Routines, AFailureEndsOnlyItsOwnRoutine) {
  const LoggedErrors errors;
  owner.StartRoutine(iAround(iFail()));
  owner.StartRoutine(iNoteAfter(NextFrame(), "unharmed"));
  Frames(2);
  EXPECT_THAT(notes, ElementsAre("unharmed"));
  EXPECT_THAT(errors.Messages(), ElementsAre(testing::HasSubstr("broken")));
  // The exception unwinds `iAround` past its "after" but still releases its guard; the other count
  // is the unharmed routine's.
  EXPECT_EQ(released, 2);
}

struct Countdown final : Shared {
  Routine iRun() { co_await WaitSeconds(1); }

  // The object keeps the handle of a routine that keeps the object, a ring that has to open when
  // the routine ends.
  Routine running;
};

TEST_F(Routines, HoldTheirObjectUntilTheyEnd) {
  Ref<Countdown> countdown = New<Countdown>();
  const WeakRef<Countdown> weak = countdown;
  countdown->running = owner.StartRoutine(countdown->iRun());
  countdown = nullptr;
  Frames(59);
  EXPECT_TRUE(weak);
  Frames();
  EXPECT_FALSE(weak);
}

}  // namespace
