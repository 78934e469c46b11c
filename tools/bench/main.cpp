// The benchmark: plays the real game from its launch through the dojo and two bouts, and prints one JSON object.

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "app/command_line.h"
#include "app/scenes/main_menu.h"
#include "domain/domain_cache.h"
#include "drive/driver.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/presentation/fight_scene.h"
#include "frame_meter.h"
#include "framework/entities/button.h"
#include "host/core/log.h"
#include "host/core/string_utils.h"
#include "host/scene/frame_time.h"
#include "host/storage/files.h"
#include "play/bout_player.h"
#include "play/dojo_tour.h"
#include "progression/model/belt_tournaments.h"
#include "support/standin_server.h"

namespace {

/// The fixed waits of the start-up and of the menu build.
constexpr double kStartUpFloorSeconds = 3.6;
constexpr const char* kTournament = "normal_yellow_1";
constexpr float kMenuSeconds = 5;
constexpr float kDojoPace = 0.2f;
/// Long enough for the win screen's whole reveal, and for its offer to run out.
constexpr float kEndScreenSeconds = 15;

/// Since the process was made, so loading the program counts too.
double ProcessAgeSeconds() {
  constexpr int kStartTimeAfterName = 20;
  const std::string status = host::files::Read("/proc/self/stat");
  const std::string ticks = strings::Piece(status.substr(status.rfind(')')), ' ', kStartTimeAfterName);
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9 - strings::ToDouble(ticks).value() / sysconf(_SC_CLK_TCK);
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024;
}

double Rounded(double value) { return std::round(value * 100) / 100; }

double Milliseconds(double seconds) { return Rounded(seconds * 1000); }

void UntilMainMenu(Driver& game) {
  game.UntilTrue("a usable main menu",
                 [&] { return SMainMenu::IsBuilt() && MButton::EventsEnabled() && !game.Find("SplashScreen"); });
}

void PassVersusScreen(Driver& game) {
  game.Until("LoadingScreen");
  game.UntilGone("LoadingScreen");
}

BoutPlayer PlayerOf(Driver& game) { return {game, SFight::Instance().playerL, SFight::Instance().playerR}; }

/// Game seconds to a second, in a bout that is not drawn.
double HeadlessSpeed(Driver& game) {
  BoutPlayer player = PlayerOf(game);
  player.UntilBoutBegins();
  const double gameStart = host::time::RealNow();
  const Stopwatch watch;
  player.Play(BoutPlayer::Aim::Win);
  return (host::time::RealNow() - gameStart) / watch.Seconds();
}

void Measure(LaunchOptions options) {
  const double loadSeconds = ProcessAgeSeconds();
  host::SetLogSink([](host::LogLevel level, std::string_view message) {
    if (level != host::LogLevel::Info) fmt::print(stderr, "{}\n", message);
  });
  StandinServer server;
  const StandinAccount account = server.CreateAccount("yellow");
  const TempFolder dataFolder;
  dataFolder.Write("preferences.json", Json().Set("playerId", account.id).Set("userName", account.name).Dump());
  options.dataDir = dataFolder.Path();
  options.localPort = server.Port();

  const Stopwatch launch;
  Driver game({.launch = options, .now = server.Now()});
  FrameMeter meter(game.Network());
  game.runFrame = [&](host::Engine& engine) { meter.RunFrame(engine); };
  game.Frames();
  const double firstFrameSeconds = loadSeconds + launch.Seconds();
  meter.Take();
  UntilMainMenu(game);
  const FrameTimes splash = meter.Take();

  game.Seconds(kMenuSeconds);
  const FrameTimes menu = meter.Take();
  // Every list, options pop-up and screen of the dojo, an equip among them, and back; in a hurry, as each frame is
  // drawn.
  TourTheDojo(game, nullptr, kDojoPace);
  const FrameTimes dojo = meter.Take();
  game.Tap(MDomainCache::myTournaments->find(kTournament)->getName() + "/storyAction");
  game.Seconds(1);
  meter.Take();

  game.Tap("fightBtn");
  PassVersusScreen(game);
  meter.Take();
  PlayerOf(game).Play(BoutPlayer::Aim::Win);
  const FrameTimes bout = meter.Take();
  game.Seconds(kEndScreenSeconds);
  const FrameTimes endScreen = meter.Take();

  game.runFrame = nullptr;
  game.Tap("EndScreen/FightAgain");
  game.UntilGone("EndScreen");
  const double headlessSpeed = HeadlessSpeed(game);

  const auto worseP99 = [&](std::vector<double> FrameTimes::*kind) {
    return std::max({Percentile(menu.*kind, 0.99), Percentile(dojo.*kind, 0.99), Percentile(bout.*kind, 0.99)});
  };
  const double worstFrame = std::max({Percentile(menu.whole, 1), Percentile(dojo.whole, 1), Percentile(bout.whole, 1),
                                      Percentile(endScreen.whole, 1)});
  const double worstMainThread = std::max({Percentile(menu.mainThread, 1), Percentile(dojo.mainThread, 1),
                                           Percentile(bout.mainThread, 1), Percentile(endScreen.mainThread, 1)});
  const Json worstPhases = Json::Object{{"menu", std::string(menu.WorstFramePhase())},
                                        {"dojo", std::string(dojo.WorstFramePhase())},
                                        {"bout", std::string(bout.WorstFramePhase())},
                                        {"end_screen", std::string(endScreen.WorstFramePhase())}};
  const Json figures =
      Json::Object{{"logic_p99_ms", Milliseconds(worseP99(&FrameTimes::logic))},
                   {"frame_p99_ms", Milliseconds(worseP99(&FrameTimes::whole))},
                   {"worst_frame_ms", Milliseconds(worstFrame)},
                   {"worst_frame_phase", worstPhases},
                   {"worst_main_thread_ms", Milliseconds(worstMainThread)},
                   {"first_frame_s", Rounded(firstFrameSeconds)},
                   {"menu_over_floor", Rounded((firstFrameSeconds + splash.PacedSeconds()) / kStartUpFloorSeconds)},
                   {"headless_speed", Rounded(headlessSpeed)},
                   {"peak_rss_mb", Rounded(PeakMegabytes())}};
  fmt::print("{}\n", figures.Dump());
}

}  // namespace

int main(int argc, char** argv) {
  return RunProgram(argc, argv, "Measures Quillmar, with a local server and a data folder of its own.", {}, Measure);
}
