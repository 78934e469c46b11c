// Someone who starts the game for the first time, for the scenarios.
#pragma once

#include <string>

class Driver;

/// He acts through taps and typing alone. Each step first waits for its screen.
class Newcomer {
 public:
  explicit Newcomer(Driver& game) : game(game) {}

  /// All the steps below, from a launch with an empty data folder until the main menu takes taps.
  void PlayFirstRun(const std::string& name = "Kestrel", const std::string& starter = "Sevrin");
  /// The first four of them.
  void CreatePlayer(const std::string& name = "Kestrel", const std::string& starter = "Sevrin");

  void AcceptTerms();
  /// Replaces what the box holds.
  void EnterName(const std::string& name);
  /// Takes the one that is selected.
  void ConfirmCountry();
  /// "Tarquell", "Sevrin" or "Roskel".
  void ChooseStarter(const std::string& starter);
  /// Taps through the last comic.
  void UntilFight();
  void WinFirstFight();
  void LeaveWinScreen();

 private:
  /// Until that page has slid in.
  void UntilPage(const std::string& name);

  Driver& game;
};
