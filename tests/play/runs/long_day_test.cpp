// Many bouts in one process leave nothing behind.
#include <malloc.h>

#include "host/scene/scene.h"
#include "play/runs/run_size.h"
#include "play/tournament_test.h"

namespace {

constexpr double kAllowedGrowth = 1.02;

int CountNodes(std::span<const Ref<host::Node>> nodes) {
  int count = int(nodes.size());
  for (const Ref<host::Node>& node : nodes) count += CountNodes(node->Children());
  return count;
}

struct Census {
  int nodes = CountNodes(host::Scene::Current().TopLevel());
  int routines = host::Scene::Current().RoutineCount();
  /// Always 0 under the sanitizers, which have a heap and a leak check of their own.
  std::size_t heapBytes = mallinfo2().uordblks + mallinfo2().hblkhd;
};

class LongDayRun : public TournamentTest {
 protected:
  /// Plays whole rounds, so that every census is taken on the same main menu.
  void PlayUntil(int bouts) {
    while (played < bouts) {
      Fight("survival_yellow_1");
      if (Play(Aim::Win)) Play(Aim::Lose);
      LeaveEndScreen();

      // The loss starts the tournament over, so it never closes.
      Fight("normal_yellow_1");
      Play(Aim::Win);
      FightOn();
      UntilOnStage();
      Play(Aim::Lose);
      LeaveEndScreen();
      game->Seconds(5);
    }
  }

  bool Play(Aim aim) {
    ++played;
    return Fighter().Play(aim);
  }

  int played = 0;
};

TEST_F(LongDayRun, NodesRoutinesAndMemoryDoNotGrow) {
  const int bouts = RunSize("QUILLMAR_LONG_DAY", 24);
  StartWithMedals("yellow", kAllMedals);
  PlayUntil(std::min(20, bouts / 2));
  const Census morning;
  PlayUntil(bouts);
  const Census evening;

  EXPECT_LE(evening.nodes, morning.nodes * kAllowedGrowth);
  EXPECT_LE(evening.routines, morning.routines * kAllowedGrowth);
  EXPECT_LE(evening.heapBytes, morning.heapBytes * kAllowedGrowth);
  ExpectInStepWithServer();
}

}  // namespace
