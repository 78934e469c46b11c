// The fixture of tests that play a bout: the real scene, taps, boxes and physics, with the stand-in server's catalogue.
#pragma once

#include <functional>

#include "fight/engine/fighter/fighter_controller.h"
#include "fight/model/ai.h"
#include "fight/presentation/fight_scene.h"
#include "items/model/ability.h"
#include "progression/model/tournament.h"
#include "support/framework_test.h"
#include "support/standin_server.h"

class BoutTest : public FrameworkTest {
 public:
  enum class Side { Left, Right };

 protected:
  /// As the length of a bout: its clock never runs.
  static constexpr int kUntimed = 1001;

  /// What a test's fighter brings. Both are the player's character.
  struct Loadout {
    /// In all four slots.
    Ref<Ability> move = Move("ab_11");
    int blockLvl = 1;
  };

  /// Loads a player of that belt, and with him the catalogue and the belt's tournaments.
  explicit BoutTest(const std::string& belt = "yellow");

  /// A copy of a move, upgraded with the element until it has that level.
  static Ref<Ability> Move(const std::string& id, const std::string& element = "no", int level = 0);
  /// The usual rules in a tournament of no kind, so that nothing follows the end of its bout.
  static Ref<Tournament> Practice(int seconds = kUntimed);
  /// An opponent who does nothing by himself, except to leave his corner. The changes are to his record.
  static Ref<Ai> Dummy(const Loadout& loadout, std::string_view changes = "{}");
  static void Equip(const Loadout& loadout);
  /// The opponent that the server makes for a tournament.
  Ref<Ai> FetchOpponent(const Ref<Tournament>& tournament, const std::string& level, int progress = 0);

  /// Builds or re-binds the scene as the loading of a fight does, and sets it going.
  void Load(const Ref<Ai>& opponent, const Ref<Tournament>& tournament);
  /// The same for two loadouts, and plays through the countdown.
  void Begin(const Loadout& left, const Loadout& right, const Ref<Tournament>& tournament = Practice());
  /// Waits until both are at rest, and stands them that far apart around `middle`.
  void Place(float distance, float middle = 0);
  /// The same at once.
  static void Stand(float distance, float middle = 0);

  static PPlayer& Fighter(Side side);
  static PPlayer& Left() { return Fighter(Side::Left); }
  static PPlayer& Right() { return Fighter(Side::Right); }
  static Side Other(Side side) { return side == Side::Left ? Side::Right : Side::Left; }
  static float Distance() { return Left().DistanceToOtherPlayer(Right()); }
  static std::pair<int, int> Scores() { return {Left().Reveal().Score, Right().Reveal().Score}; }
  static bool IsFree(Side side);
  /// Whether the bout has been handed to the command that ends it.
  static bool HasEnded();
  /// Whether an effect of that name is switched on anywhere.
  static bool IsShowing(const std::string& effect);

  /// These run the one frame in which the request arrives: a tap for the left fighter, an arrow key for the right.
  void Forward(Side side = Side::Left);
  void Backward(Side side = Side::Left);
  void TapAt(Vec2 shareOfScreen);
  /// Whether it came true within those real seconds.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);
  /// Until both are free to act again.
  void Settle();

  StandinServer server;
};
