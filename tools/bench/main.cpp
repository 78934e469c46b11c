// The benchmark: plays the real game from its launch through every kind of screen and two bouts, and prints one JSON
// object.

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "app/command_line.h"
#include "app/scenes/main_menu.h"
#include "domain/domain_cache.h"
#include "drive/driver.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/presentation/fight_scene.h"
#include "frame_meter.h"
#include "framework/entities/button.h"
#include "host/audio/audio.h"
#include "host/core/log.h"
#include "host/core/string_utils.h"
#include "host/render/gl_context.h"
#include "host/render/screen.h"
#include "host/scene/frame_time.h"
#include "host/storage/files.h"
#include "play/bout_player.h"
#include "play/dojo_tour.h"
#include "progression/model/belt_tournaments.h"
#include "shop/elixirs/elixir_offer.h"
#include "support/standin_server.h"

namespace {

/// The fixed waits of the start-up and of the menu build.
constexpr double kStartUpFloorSeconds = 3.6;
constexpr const char* kTournament = "normal_yellow_1";
constexpr float kMenuSeconds = 5;
constexpr float kDojoPace = 0.2f;
/// Long enough for the win screen's whole reveal, and for its offer to run out.
constexpr float kEndScreenSeconds = 15;
/// Bouts that are not drawn, for the game's speed without drawing: an odd count, so that its median is one of them.
constexpr int kHeadlessBouts = 5;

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

/// A sound device, as a player's phone has, so that memory counts the sounds: the system's own, or SDL's dummy one
/// where the machine has no card.
bool OpenSound() {
  if (!std::filesystem::exists("/dev/snd")) setenv("SDL_AUDIODRIVER", "dummy", 0);
  host::Mixer::Current().OpenDevice();
  return host::Mixer::Current().HasDevice();
}

void UntilMainMenu(Driver& game) {
  game.UntilTrue("a usable main menu",
                 [&] { return SMainMenu::IsBuilt() && MButton::EventsEnabled() && !game.Find("SplashScreen"); });
}

void PassVersusScreen(Driver& game) {
  game.Until("LoadingScreen");
  game.UntilGone("LoadingScreen");
}

BoutPlayer PlayerOf(Driver& game) { return {game, SFight::Instance().playerL, SFight::Instance().playerR}; }

/// The seconds that the calling thread has stood ready to run while the machine's other work held the processors, as
/// the scheduler counts them.
double ProcessorWaitSeconds() {
  const std::string counts = host::files::Read("/proc/thread-self/schedstat");
  return strings::ToDouble(strings::Piece(counts, ' ', 1)).value_or(0) / 1e9;
}

/// Game seconds to a second, in a bout that is not drawn: by the wall clock, but for the time that the main thread
/// waited for a processor. Such a bout lasts a few milliseconds, so one preemption by another program could halve it.
double HeadlessSpeed(Driver& game, BoutPlayer::Aim aim) {
  BoutPlayer player = PlayerOf(game);
  player.UntilBoutBegins();
  const double gameStart = host::time::RealNow();
  const double waitedBefore = ProcessorWaitSeconds();
  const Stopwatch watch;
  player.Play(aim);
  const double seconds = watch.Seconds() - (ProcessorWaitSeconds() - waitedBefore);
  return (host::time::RealNow() - gameStart) / seconds;
}

/// Until the end screen's buttons are in, and any offer over them has run out.
void UntilEndButtons(Driver& game) {
  game.UntilTrue("the end screen's buttons", [&] {
    const host::Node* const button = game.Find("EndScreen/FightAgain");
    return button && button->Scale().x > 0;
  });
  game.Seconds(1);
  game.UntilTrue("the offer to be over",
                 [] { return !PElixirOffer::Exists() || !PElixirOffer::Instance().IsTimerRunning(); });
  game.Seconds(0.5f);
}

/// The median of several bouts that are not drawn, so that a moment of the machine's other work in one of them does
/// not decide it: lost ones, as the level offers another after each, and then a won one.
double HeadlessSpeed(Driver& game) {
  std::vector<double> speeds;
  for (int bout = 0; bout < kHeadlessBouts; ++bout) {
    if (bout > 0) UntilEndButtons(game);
    game.Tap("EndScreen/FightAgain");
    game.UntilGone("EndScreen");
    const bool last = bout + 1 == kHeadlessBouts;
    speeds.push_back(HeadlessSpeed(game, last ? BoutPlayer::Aim::Win : BoutPlayer::Aim::Lose));
  }
  return Percentile(speeds, 0.5);
}

/// Drags the list under `at` by `step` pixels at a time until `tracked`, a node of the list, stops moving, and then
/// back the same way to where it began. Without that node the list would go unmeasured, which is an error.
void ScrollEndToEnd(Driver& game, Vec2 at, float step, std::string_view tracked) {
  constexpr int kMostDrags = 30;
  for (const float direction : {-1.f, 1.f}) {
    if (!game.Find(tracked)) throw std::runtime_error(fmt::format("No node \"{}\" is shown to scroll by", tracked));
    for (int drag = 0; drag < kMostDrags; ++drag) {
      const float before = game.CenterOf(tracked).y;
      // Held still before the release, so that the list does not glide on.
      game.Press(at);
      game.Frames();
      for (int i = 1; i <= 12; ++i) {
        game.Move(at + Vec2(0, direction * step * float(i) / 12));
        game.Frames();
      }
      game.Frames(10);
      game.Release();
      game.Seconds(0.4f);
      if (std::abs(game.CenterOf(tracked).y - before) < 1) break;
    }
  }
}

/// Where a list of the page is dragged.
Vec2 PageCentre() { return host::screen::Size() * 0.5f; }

/// One kind of screen, from the moment it is asked for until it is left.
struct Screen {
  std::string name;
  FrameTimes times;
  /// Whether its logic and its frames' p99 count for those of the whole run, and the floor is measured after it: the
  /// splash, the way back to the menu, the stories, the versus screen and the end screen are not steady. Every screen
  /// counts for the main thread's time, the drawing's counts and the worst frame.
  bool steady = true;
};

/// One line a frame: the screen, the frame's index in it, when it began on the monotonic clock, its whole time, its
/// main thread's time and its drawing, its longest phase of the engine with that phase's time, its logic (updates,
/// layout and the draw list), and the same without the draw list, and the renderer's thread's own time for its picture
/// and the cover thread's, in milliseconds; then the picture's draw calls and the pixels it drew, in screenfuls, and
/// the process's resident memory once it was drawn, in megabytes.
/// `perf record -k CLOCK_MONOTONIC` stamps samples on that clock, so `perf report --time` can be cut to a frame.
void WriteFrames(const std::string& path, const std::vector<Screen>& screens) {
  std::string lines;
  for (const Screen& screen : screens) {
    const FrameTimes& times = screen.times;
    for (std::size_t frame = 0; frame < times.whole.size(); ++frame) {
      const host::PhaseSeconds& phases = times.phases[frame];
      const host::FramePhase longest = phases.Longest();
      lines += fmt::format("{} {} {:.6f} {:.2f} {:.2f} {:.2f} {} {:.2f} {:.2f} {:.2f} {:.2f} {:.2f} {} {:.2f} {:.1f}\n",
                           screen.name, frame, times.began[frame], times.whole[frame] * 1000,
                           times.mainThread[frame] * 1000, times.drawing[frame] * 1000, host::Name(longest),
                           phases[longest] * 1000, times.logic[frame] * 1000, times.engine[frame] * 1000,
                           times.drawingThread[frame] * 1000, times.coverThread[frame] * 1000, times.drawCalls[frame],
                           times.overdraw[frame], times.resident[frame]);
    }
  }
  host::files::Replace(path, lines);
}

/// Every screen after the splash, each measured by `take`.
template <class Take>
void PlayAfterSplash(Driver& game, const Take& take) {
  game.Seconds(kMenuSeconds);
  take("menu");

  // Every list, options pop-up and screen of the dojo, an equip among them, and back; in a hurry, as each frame is
  // drawn. Then the list of moves, which is the longest, from its top to its end and back.
  TourTheDojo(game, nullptr, kDojoPace);
  game.Tap("ChooseCust/action");
  game.Seconds(1.5f);
  game.Tap("ContentBoxes/abilityCB");
  game.Seconds(0.8f);
  ScrollEndToEnd(game, PageCentre(), -host::screen::Size().y * 0.25f, "ContentBoxAbility/ContentBox/viewport/content");
  game.Tap("closeBG/close");
  game.Seconds(0.8f);
  take("dojo");
  game.Tap("ChooseMainMenu/action");
  game.Seconds(1.5f);

  game.Tap("ChooseShop/action");
  game.Seconds(1.5f);
  ScrollEndToEnd(game, PageCentre(), -host::screen::Size().y * 0.3f, "Redeem/input");
  take("shop");
  game.Tap("ChooseMainMenu/action");
  game.Seconds(1.5f);
  take("to_menu", false);

  // The free chest, which a new account may open at once.
  game.Tap("FreeChest/bg");
  game.Until("ChestMiddleScreen");
  game.Seconds(2.5f);
  for (int taps = 0; game.Find("ChestMiddleScreen") && taps < 20; ++taps) {
    game.Tap("ChestMiddleScreen/uiElements/tap");
    game.Seconds(1.6f);
  }
  take("chest");

  game.Tap("DailyRewardsBtn/PositionRoot/button");
  game.Seconds(0.5f);
  ScrollEndToEnd(game, game.CenterOf("DailyRewards/scrollView"), -host::screen::Size().y * 0.25f, "DailyReward14");
  game.Tap("DailyRewards/close");
  game.Seconds(1);
  take("daily_track");

  game.Tap("Rankings/rankBtn");
  game.Seconds(0.6f);
  for (const char* tab : {"sectionTabInCountry", "allTime", "sectionTabCountries", "sectionTabPlayers", "allTime"}) {
    game.Tap(std::string("RankingsChooser/") + tab);
    game.Seconds(0.5f);
  }
  game.Tap("RankingsPopup/bg/close");
  game.Seconds(1);
  take("rankings");

  game.Tap(MDomainCache::myTournaments->find(kTournament)->getName() + "/storyAction");
  game.Seconds(1);
  take("stories", false);
  game.Tap("fightBtn");
  PassVersusScreen(game);
  take("versus", false);
  PlayerOf(game).Play(BoutPlayer::Aim::Win);
  take("bout");
  game.Seconds(kEndScreenSeconds);
  take("end_screen", false);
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

  // The local server's start is left out: a player's launch has none.
  const Stopwatch launch;
  // As the game does as it starts, and not sooner, so that it counts.
  host::GlContext::LoadDriverAhead();
  Driver game({.launch = options, .now = server.Now()});
  const bool soundOpen = OpenSound();
  FrameMeter meter(game.Network());
  game.runFrame = [&](host::Engine& engine) { meter.RunFrame(engine); };
  game.Frames();
  // Up to the end of the first frame, which the splash's paced time therefore leaves out.
  const double firstFrameSeconds = loadSeconds + launch.Seconds();
  // The first picture on the screen, what it draws and not the background alone. The frames until then run unpaced
  // here, but they are also the splash's frames, which its paced time counts.
  while (!meter.ShowedLastPicture()) game.Frames();
  const double firstShownSeconds = loadSeconds + launch.Seconds();
  std::vector<Screen> screens;
  // The floor is measured between screens, where the game waits, so that it is spread through the run.
  // `QUILLMAR_BENCH_UNTIL` names the screen after which the run stops, for a profile of the frames up to it alone.
  const char* const until = std::getenv("QUILLMAR_BENCH_UNTIL");
  struct Enough {};
  const auto take = [&](std::string name, bool steady = true) {
    screens.push_back({std::move(name), meter.Take(), steady});
    if (steady) meter.MeasureFloor();
    if (until && screens.back().name == until) throw Enough{};
    return screens.back().times;
  };

  bool whole = true;
  try {
    UntilMainMenu(game);
    take("splash", false);
    PlayAfterSplash(game, take);
  } catch (const Enough&) {
    whole = false;
    // The splash alone measured no floor.
    if (screens.size() == 1) meter.MeasureFloor();
  }

  const double floorSeconds = meter.FloorSeconds();
  const double peakMegabytes = PeakMegabytes();

  game.runFrame = nullptr;
  const double headlessSpeed = whole ? HeadlessSpeed(game) : 0;

  double logicP99 = 0;
  double frameP99 = 0;
  double mainThreadP99 = 0;
  double overdrawP99 = 0;
  double worstFrame = 0;
  double worstMainThread = 0;
  Json::Object perScreen;
  for (const Screen& screen : screens) {
    const FrameTimes& times = screen.times;
    if (times.whole.empty()) continue;
    const double p99 = Percentile(times.whole, 0.99);
    const double worst = Percentile(times.whole, 1);
    // The logic and the frame are judged on the screens where the game runs steadily, as they always were; the
    // drawing's counts and the main thread's own time on every screen.
    if (screen.steady) {
      logicP99 = std::max(logicP99, Percentile(times.logic, 0.99));
      frameP99 = std::max(frameP99, p99);
    }
    mainThreadP99 = std::max(mainThreadP99, Percentile(times.mainThread, 0.99));
    overdrawP99 = std::max(overdrawP99, Percentile(times.overdraw, 0.99));
    worstFrame = std::max(worstFrame, worst);
    worstMainThread = std::max(worstMainThread, Percentile(times.mainThread, 1));
    perScreen.emplace_back(
        screen.name, Json::Object{{"p99_ms", Milliseconds(p99)},
                                  {"logic_p99_ms", Milliseconds(Percentile(times.logic, 0.99))},
                                  {"engine_p99_ms", Milliseconds(Percentile(times.engine, 0.99))},
                                  {"main_thread_cpu_p99_ms", Milliseconds(Percentile(times.mainThread, 0.99))},
                                  {"renderer_thread_cpu_p99_ms", Milliseconds(Percentile(times.drawingThread, 0.99))},
                                  {"cover_thread_cpu_p99_ms", Milliseconds(Percentile(times.coverThread, 0.99))},
                                  {"overdraw_p50", Rounded(Percentile(times.overdraw, 0.5))},
                                  {"overdraw_p99", Rounded(Percentile(times.overdraw, 0.99))},
                                  {"draw_calls_p99", Percentile(times.drawCalls, 0.99)},
                                  {"worst_ms", Milliseconds(worst)},
                                  {"worst_main_thread_ms", Milliseconds(Percentile(times.mainThread, 1))},
                                  {"worst_phase", std::string(times.WorstFramePhase())}});
  }
  const FrameTimes& splash = screens.front().times;
  const Json figures =
      Json::Object{{"sound_open", soundOpen},
                   {"overdraw_p99", Rounded(overdrawP99)},
                   {"main_thread_cpu_p99_ms", Milliseconds(mainThreadP99)},
                   {"logic_p99_ms", Milliseconds(logicP99)},
                   {"frame_p99_ms", Milliseconds(frameP99)},
                   {"floor_ms", Milliseconds(floorSeconds)},
                   {"floor_spread", Rounded(meter.FloorSpread())},
                   {"frame_over_floor", Rounded(frameP99 / floorSeconds)},
                   {"worst_frame_ms", Milliseconds(worstFrame)},
                   {"worst_main_thread_ms", Milliseconds(worstMainThread)},
                   {"first_frame_s", Rounded(firstShownSeconds)},
                   {"menu_over_floor", Rounded((firstFrameSeconds + splash.PacedSeconds(1)) / kStartUpFloorSeconds)},
                   {"headless_speed", Rounded(headlessSpeed)},
                   {"peak_rss_mb", Rounded(peakMegabytes)},
                   {"screens", perScreen}};
  fmt::print("{}\n", figures.Dump());
  if (const char* path = std::getenv("QUILLMAR_BENCH_FRAMES")) WriteFrames(path, screens);
}

}  // namespace

int main(int argc, char** argv) {
  return RunProgram(argc, argv, "Measures Quillmar, with a local server and a data folder of its own.", {}, Measure);
}
