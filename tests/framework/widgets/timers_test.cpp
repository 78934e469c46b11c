/*
 * Lets a countdown run for a number of ticks and checks the text it shows, the time left and the
 * commands run at bound seconds. The fixture builds a fresh timer for each test, and chained calls
 * set its time, bind commands and start it. Ticks() waits 5% longer than the count, so six ticks
 * take 6.3 seconds and the last one has passed.
 */
#include "framework/widgets/buttons/button_timer.h"
#include "framework/widgets/timers/timer.h"
#include "support/widget_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Timers : public WidgetTest {
 protected:
  /// A little longer than that many ticks.
  void Ticks(int count) { Seconds(float(count) * 1.05f); }

  Ref<PTimer> timer = Build<PTimer>()->SetFormat(PTimer::Format::H_Min_Sec);
};

TEST_F(Timers, CountDownWithoutShowingZeroAndRunTheFirstCommandOfASecondOnce) {
  timer->SetTime(3).BindEvent(Note("first"), 2).BindEvent(Note("second"), 2).BindEvent(Note("end"), 0).Start();
  Ticks(1);
  EXPECT_EQ(TextAt("view/time"), "0 : 0 : 2");

  // Second 2 is passed again after this, yet "first" runs no second time and "second" not at all.
  timer->SetTime(3);
  Ticks(3);
  EXPECT_EQ(TextAt("view/time"), "0 : 0 : 1");
  EXPECT_THAT(happened, ElementsAre("first", "end"));
  EXPECT_FALSE(timer->HasStarted());

  timer->SetTime(-5).Start();
  EXPECT_EQ(TextAt("view/time"), "0 : 0 : 0") << "a wait already over";
}

TEST_F(Timers, ACommandCanBindItsOwnSecondAgain) {
  int refills = 0;
  // Declared first because the action binds itself again through this variable.
  Ref<AMScriptableEvent> refill;
  refill = New<ActionEvent>([&] {
    ++refills;
    timer->SetTime(2).BindEvent(refill, 0);
  });
  timer->SetTime(2).BindEvent(refill, 0).Start();
  // The time runs out after ticks 2, 4 and 6.
  Ticks(6);
  EXPECT_EQ(refills, 3);
}

TEST_F(Timers, StandStillWhileHiddenOrPaused) {
  timer->SetTime(10).Start().Hide();
  Ticks(3);
  EXPECT_EQ(timer->GetTime(), 10);

  timer->Show().Pause();
  Ticks(3);
  EXPECT_EQ(timer->GetTime(), 9) << "the second under way completes";

  timer->Resume();
  Ticks(2);
  EXPECT_EQ(timer->GetTime(), 7);
}

TEST_F(Timers, OnlyAForcedEndRunsTheCommandEarly) {
  timer->BindEvent(Note("end"), 0).SetTime(0).Start();
  Ticks(2);
  timer->SetTime(5).Start().Stop();
  Ticks(2);
  EXPECT_THAT(happened, IsEmpty());
  EXPECT_TRUE(timer->HasStarted());

  // Each forced end runs the command anew, so the first does not use it up.
  timer->ForceEnd().ForceEnd();
  EXPECT_THAT(happened, ElementsAre("end", "end"));
}

TEST_F(Timers, ASecondStartCountsDoubleButNotThroughTheButton) {
  timer->SetTime(10).Start().Start();
  const Ref<PButtonTimer> button = Build<PButtonTimer>("button")->SetTime(10).Start().Start();
  Ticks(2);
  // Two starts take two per tick: 10 - 2 * 2 = 6.
  EXPECT_EQ(timer->GetTime(), 6);
  EXPECT_EQ(button->Timer()->GetTime(), 8);
}

TEST_F(Timers, TheReductionShowsItselfAndGoesAway) {
  EXPECT_THROW(timer->ReduceTime(5), std::logic_error);
  timer->EnableReduceAnimation().ReduceTime(5);
  Frames(2);
  EXPECT_TRUE(At("view/timeToReduce").IsActive());
  EXPECT_EQ(TextAt("view/timeToReduce"), "-5sec");
  Seconds(2);
  EXPECT_FALSE(At("view/timeToReduce").IsActive());
}

}  // namespace
