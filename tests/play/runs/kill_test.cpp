// The client or the server is killed at a random moment, also in the dojo, and nothing that the server confirmed is
// lost.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "host/scene/behaviour.h"
#include "host/scene/node.h"
#include "host/storage/files.h"
#include "play/dojo_tour.h"
#include "play/newcomer.h"
#include "play/runs/monkey.h"
#include "play/runs/run_size.h"
#include "play/tournament_test.h"

namespace {

constexpr const char* kNotes = "confirmed.json";

/// Ends the process as kill -9 does, after some frames.
class Fuse final : public host::Behaviour {
 public:
  explicit Fuse(int frames) : framesLeft(frames) {}

 private:
  void LateUpdate() override {
    if (--framesLeft <= 0) std::raise(SIGKILL);
  }

  int framesLeft;
};

class KillRun : public TournamentTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override { notes.Write(kNotes, R"({"wins": 0})"); }

  /// The account's id, once there is one, and its wins. They are kept in a file, which outlives a killed client.
  Json Confirmed() const { return Json::Parse(host::files::Read(notes.Path() + "/" + kNotes)); }

  /// Gives whether the answer confirmed a change.
  bool Note(const host::HttpRequest& request, const host::HttpResponse& response) {
    const bool created = request.url.ends_with("player/create");
    if (!response.IsSuccess() || !(created || request.url.ends_with("wonmatch"))) return false;
    const Json result = Json::Parse(response.body)["parram"];
    if (!result.IsObject()) return false;
    Json confirmed = Confirmed();
    created ? confirmed.Set("id", result["id"]) : confirmed.Set("wins", confirmed["wins"].AsInt() + 1);
    notes.Write(kNotes, confirmed.Dump());
    return true;
  }

  /// The account is made and two matches are won. The fuse is lit by one of these three answers.
  [[noreturn]] void PlayUntilKilled() {
    constexpr int kFuseFrames[] = {1, 2, 5, 30, 200, 1000};
    const int frames = dice.OneOf(kFuseFrames) + dice.Below(3);
    int changesLeft = 1 + GetParam() % 3;
    Launch();
    game->Network().tamper = [&](const host::HttpRequest& request, host::HttpResponse& response) {
      if (Note(request, response) && --changesLeft == 0) host::Node::Create("Fuse").Add<Fuse>(frames);
      if (HasFailure()) _exit(EXIT_FAILURE);
    };
    EXPECT_NO_THROW({
      Newcomer(*game).PlayFirstRun();
      game->Seconds(5);
      Fight("tutorial_white_2");
      Fighter().Play(Aim::Win);
      LeaveEndScreen();
      game->Seconds(30);
    });
    _exit(EXIT_FAILURE);
  }

  void ExpectAllThatWasConfirmed(const std::string& id, int winsBefore) {
    ASSERT_TRUE(Monkey(*game, GetParam()).FindsTheWayToAFight());
    EXPECT_EQ(MDomainCache::player->getPlayerId(), id);
    EXPECT_EQ(MDomainCache::player->getWins(), winsBefore + Confirmed()["wins"].AsInt());
    ExpectInStepWithServer();
  }

  Dice dice{GetParam()};
  TempFolder notes;
};

TEST_P(KillRun, OfTheClient) {
  std::fflush(nullptr);
  const pid_t client = fork();
  ASSERT_GE(client, 0);
  if (client == 0) PlayUntilKilled();
  int status = 0;
  waitpid(client, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The client failed before it was killed";

  Launch();
  UntilMainMenu();
  ExpectAllThatWasConfirmed(Confirmed()["id"].AsString(), 0);
}

TEST_P(KillRun, OfTheServer) {
  StartWithMedals("yellow", kAllMedals);
  const int winsBefore = MDomainCache::player->getWins();
  game->Network().tamper = [this](const auto& request, const auto& response) { Note(request, response); };
  Fight("normal_yellow_1");
  ASSERT_TRUE(Fighter().Play(Aim::Win));

  Monkey monkey(*game, GetParam());
  monkey.PlayFor(dice.Below(20));
  // The server goes down somewhere in a walk through the dojo, which swaps a move on its way.
  const int killedAt = dice.Below(kDojoTourSteps);
  TourTheDojo(*game, [&](int step) {
    if (step == killedAt) server.Kill();
  });
  monkey.PlayFor(1 + dice.Below(40));
  server.Restart();

  ExpectAllThatWasConfirmed(account.id, winsBefore);
}

INSTANTIATE_TEST_SUITE_P(Seed, KillRun, testing::Range(0, RunSize("QUILLMAR_KILLS", 3)));

}  // namespace
