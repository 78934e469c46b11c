/*
 * Checks the framework's commands and its small helpers for strings, rings and dictionaries.
 * Commands run at once, over several frames or on a worker thread, and the tests let frames pass
 * and then read a trace string or a list of thread ids to see what ran, in which order and where.
 * Two local commands can be told to fail, which shows that a failure ends its own routine or
 * thread and leaves the others running.
 */
#include <thread>

#include "framework/command_kit.h"
#include "framework/events/pipeline_manager.h"
#include "framework/events/scriptable_thread_event.h"
#include "framework/events/timing_pipelines.h"
#include "framework/utilities/generic_dictionary.h"
#include "framework/utilities/key_value.h"
#include "framework/utilities/linked_list.h"
#include "framework/utilities/string_tools.h"
#include "support/framework_test.h"
#include "support/logged_errors.h"
#include "support/test_commands.h"

namespace {

using Commands = FrameworkTest;

/// Writes "1", a frame later "2"; its successor writes "n".
class TwoSteps final : public AMScriptablePipeline {
 public:
  explicit TwoSteps(std::string& trace, bool fails = false) : trace(trace), fails(fails) {}

 private:
  Routine iPipeline() override {
    // Lives inside the coroutine, so the running state is given up at the normal end, on a throw
    // and when a stopped routine is destroyed.
    const ScopeExit run = ReportRunning();
    trace += "1";
    co_await NextFrame();
    if (fails) throw std::runtime_error("broken step");
    trace += "2";
  }

  Ref<AMScriptableEvent> SetNext() override {
    // The lambda writes through this pipeline, which must therefore still be alive when the
    // successor runs.
    return New<ActionEvent>([this] { trace += "n"; });
  }

  // Owned by the test, and it must outlive the routines that write to it.
  std::string& trace;
  bool fails;
};

// Notes the thread that did the work and the threads on which completion was reported. When it
// fails it never reaches ThreadDone, so no completion may follow.
class Work final : public AmScriptableThreadEvent {
 public:
  void CallBack() override { completions.push_back(std::this_thread::get_id()); }

  bool fails = false;
  std::thread::id ranOn;
  std::vector<std::thread::id> completions;

 private:
  void ScriptedEvent() override {
    ranOn = std::this_thread::get_id();
    if (fails) throw std::runtime_error("broken work");
    ThreadDone();
  }
};

TEST_F(Commands, AChainRunsInOrderAndStopsAtAFailure) {
  std::string trace;
  const auto last = New<ActionEvent>([&] { trace += "c"; });
  // In the first run the trace is "a" here, so "b" is added. In the second it is already "abca",
  // four letters, so this throws and "c" is not reached again.
  const auto middle = New<ActionEvent>([&] { trace += trace.size() < 3 ? "b" : throw std::runtime_error("no"); }, last);
  const auto first = New<ActionEvent>([&] { trace += "a"; }, middle);
  first->Execute();
  EXPECT_THROW(first->Execute(), std::runtime_error);
  EXPECT_EQ(trace, "abca");
}

TEST_F(Commands, APipelineOutlivesItsCreatorAndItsSuccessorFollowsItsFirstStep) {
  std::string trace;
  // No reference is kept here, so the running routine itself has to keep the pipeline alive until
  // "2" is written.
  New<TwoSteps>(trace)->Execute();
  Frames();
  EXPECT_EQ(trace, "1n2");

  trace.clear();
  const auto stoppable = New<TwoSteps>(trace);
  // Unlike Execute, iExecute starts no successor, so the trace holds "1" without an "n".
  const Routine run = stoppable->iExecute();
  EXPECT_TRUE(stoppable->IsRunning());
  MCoroutine::Instance().iStop(run);
  Frames();
  EXPECT_EQ(trace, "1");
  EXPECT_FALSE(stoppable->IsRunning());
}

TEST_F(Commands, AFailureEndsOnlyItsOwnRoutineOrThread) {
  const LoggedErrors errors;
  std::string trace;
  New<TwoSteps>(trace, true)->iExecute();
  New<TwoSteps>(trace)->iExecute();
  Frames();
  const auto work = New<Work>();
  work->fails = true;
  work->ExecuteOnThread();
  Frames(3);
  // Both pipelines write "1", but just the sound one gets to "2". The two messages come from the
  // broken routine and the broken thread.
  EXPECT_EQ(trace, "112");
  EXPECT_TRUE(work->completions.empty());
  EXPECT_EQ(errors.Messages().size(), 2);
}

TEST_F(Commands, AThreadCommandCompletesOnceOnTheMainThreadInTheNextFrame) {
  const auto work = New<Work>();
  work->ExecuteOnThread();
  Frames();
  EXPECT_NE(work->ranOn, std::this_thread::get_id());
  EXPECT_THAT(work->completions, testing::ElementsAre(std::this_thread::get_id()));

  const auto inPlace = New<Work>();
  // Execute does the work on the calling thread and reports no completion.
  inPlace->Execute();
  const auto stopped = New<Work>();
  stopped->ExecuteOnThread();
  // The completion is delivered by a routine on the main thread, so clearing the runner drops it.
  MCoroutine::Instance().StopAll();
  Frames(3);
  EXPECT_EQ(inPlace->ranOn, std::this_thread::get_id());
  EXPECT_EQ(work->completions.size() + inPlace->completions.size() + stopped->completions.size(), 1);
}

TEST_F(Commands, TheListSpawnerWaitsLongerBeforeEachElementAndStopsAtOneThatIsGone) {
  // A list element that notes when it was shown; 0 means that it never was.
  struct Element final : Shared, IMComplexShow {
    void ComplexShow() override { shownAt = host::time::Now(); }
    bool IsAbsent() const override { return gone; }
    double shownAt = 0;
    bool gone = false;
  };
  const std::vector elements{New<Element>(), New<Element>(), New<Element>()};
  New<PIPELINE_PREFAB_LIST_SPAWNER<Element>>(elements, 1)->Execute();
  // The waits grow by one interval each time, 1, 2 and 3 s, so the elements show at 1, 3 and 6 s.
  Seconds(7);
  EXPECT_NEAR(elements[0]->shownAt, 1, 0.001);
  EXPECT_NEAR(elements[1]->shownAt, 3, 0.001);
  EXPECT_NEAR(elements[2]->shownAt, 6, 0.001);

  const std::vector later{New<Element>(), New<Element>(), New<Element>()};
  New<PIPELINE_PREFAB_LIST_SPAWNER<Element>>(later, 1)->Execute();
  Seconds(2);
  // Gone at 2 s, before its turn at 3 s. The third element is still there, yet it must not be
  // shown either.
  later[1]->gone = true;
  Seconds(5);
  EXPECT_EQ(later[1]->shownAt + later[2]->shownAt, 0);
  EXPECT_EQ(host::Scene::Current().RoutineCount(), 0);
}

TEST_F(Commands, FastForwardWaitsForAPress) {
  New<PIPELINE_FAST_FORWARD>()->Execute();
  Frames(5);
  EXPECT_EQ(host::time::Scale(), 1);
  pointer.Tap({10, 10});
  EXPECT_EQ(host::time::Scale(), 3);
}

TEST(PipelineManager, RefusesMoreThanItsCapacity) {
  MPipelineManager manager(1);
  manager.Add(New<CountingEvent>());
  EXPECT_THROW(manager.Add(New<CountingEvent>()), std::out_of_range);
}

TEST(Utilities, PrefixesMatchInBothDirectionsAndNamesFollowThePattern) {
  // Either text may be the prefix of the other, case is ignored, and an empty one matches.
  for (const auto& [a, b] : {std::pair{"Blue", "bl"}, {"b", "bl"}, {"bl", "blue green"}, {"", "x"}}) {
    EXPECT_TRUE(MString::StartsWithFaster(a, b)) << a;
  }
  EXPECT_FALSE(MString::StartsWithFaster("ab", "ba"));
  EXPECT_FALSE(MString::StartsWithFaster("blue", "black"));
  for (const char* name : {"English", "ab_c", "abc d", "ab-cd_ef", "a"}) EXPECT_TRUE(MString::IsValid(name)) << name;
  // A part before a separator needs at least two characters: "ab_c" passes, while "a_b" fails on
  // its first part and "ab_c_d" on its second.
  for (const char* name : {"a_b", "x y", "ab_c_d", "", "ab__c"}) EXPECT_FALSE(MString::IsValid(name)) << name;
}

TEST(Utilities, ARingWrapsAndAnEmptyOrOpenOneThrows) {
  MLinkedList<int> ring({7, 8, 9});
  ring.Create();
  // Each call returns the current element and then moves on, so after four calls on three elements
  // the ring stands at index 1.
  for (const int expected : {7, 8, 9, 7}) EXPECT_EQ(ring.GetCurrentQueNext(), expected);
  EXPECT_EQ(ring.GetCurrentIndex(), 1);
  int calls = 0;
  ring.Iterate([&] { ++calls; });
  EXPECT_EQ(calls, 2);

  MLinkedList<int> single;
  EXPECT_ANY_THROW(single.Create());
  EXPECT_ANY_THROW(single.GetCurrent());
  single.SetFirst(5);
  EXPECT_ANY_THROW(single.QueNext());
  // End closes the ring, and the lone element then becomes its own successor; before that, moving
  // on threw.
  single.End();
  single.QueNext();
  EXPECT_EQ(single.GetNext(), 5);
  EXPECT_EQ(single.Count(), 2);
}

TEST(Utilities, TheDictionaryAnswersByTypeAndRefusesBadKeys) {
  MGenericDictionary answers;
  answers.Add("a", New<CountingEvent>());
  // A value answers to its base type, an unrelated type gets an empty result, and a key that is
  // not there throws.
  EXPECT_TRUE(answers.GetValue<AMScriptableEvent>("a"));
  EXPECT_FALSE(answers.GetValue<ActionEvent>("a"));
  EXPECT_ANY_THROW(answers.Add("a", nullptr));
  EXPECT_TRUE(answers.Remove("a"));
  EXPECT_ANY_THROW(answers.GetValue<CountingEvent>("a"));
  EXPECT_EQ((MRecord{"time", 1.5f}.ToString()), "Key: time Value: 1.5");
}

}  // namespace
