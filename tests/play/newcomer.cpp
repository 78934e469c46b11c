/*
 * Takes a new player from the terms through name, country, starter, comic and first fight to the
 * main menu. Each step waits for its own screen before it acts and leaves the game where the next
 * one can begin, so the steps only work in this order.
 */
#include "play/newcomer.h"

#include "drive/driver.h"
#include "framework/entities/button.h"
#include "host/scene/node.h"
#include "host/ui/input_field.h"
#include "play/lesson_player.h"

void Newcomer::PlayFirstRun(const std::string& name, const std::string& starter) {
  CreatePlayer(name, starter);
  UntilFight();
  WinFirstFight();
  LeaveWinScreen();
}

void Newcomer::CreatePlayer(const std::string& name, const std::string& starter) {
  AcceptTerms();
  EnterName(name);
  ConfirmCountry();
  ChooseStarter(starter);
}

void Newcomer::AcceptTerms() {
  game.Until("TermsAndPrivacy");
  game.Seconds(0.5f);
  game.Tap("TermsAndPrivacy/bg/OK");
}

void Newcomer::EnterName(const std::string& name) {
  constexpr const char* kBox = "UsernameChoose/inputBox";
  game.Until(kBox);
  game.Tap(kBox);
  // The length is taken once, before erasing. Compared with the shrinking text, the loop would
  // stop halfway, after 3 of 6 characters.
  const std::size_t typedBefore = game.Get(kBox).Require<host::InputField>().Text().size();
  for (std::size_t erased = 0; erased < typedBefore; ++erased) game.Key("backspace");
  game.Type(name);
  game.Key("return");
  // Enough for an answer, or for all the tries of a request that fails.
  game.Frames(10);
}

void Newcomer::ConfirmCountry() {
  UntilPage("CountryChoose");
  game.Tap("Choose/choose");
}

void Newcomer::ChooseStarter(const std::string& starter) {
  UntilPage("CharacterChoose");
  // The starter's name becomes part of the button's name, so it must match exactly. This tap only
  // selects, and the next one confirms.
  game.Tap("Comic_" + starter + "_Selected_Btn");
  game.Tap("CharacterChoose/choose");
}

void Newcomer::UntilFight() {
  UntilPage("Comic");
  // Taps through the comic at most 20 times, about 4 seconds, so a stuck comic ends in the wait
  // below and not in an endless loop.
  for (int taps = 0; taps < 20 && !game.Find("ComicPreFight"); ++taps) {
    game.Tap("Comic");
    game.Seconds(0.2f);
  }
  game.Until("TutorialFight");
}

void Newcomer::WinFirstFight() { LessonPlayer(game).PlayFirstFight(); }

void Newcomer::LeaveWinScreen() {
  constexpr const char* kHome = "EndScreen/MainMenu";
  // The button exists before it has grown from scale 0, and Find comes first so that Get is not
  // asked for a missing node.
  game.UntilTrue("the win screen's button is in", [&] { return game.Find(kHome) && game.Get(kHome).Scale().x > 0; });
  game.Seconds(0.5f);
  game.Tap(kHome);
  game.Until("AllProgress");
  game.UntilTrue("the tour of the belts is over", MButton::EventsEnabled);
  // Paging comes on a moment later.
  game.Seconds(0.2f);
}

void Newcomer::UntilPage(const std::string& name) {
  // A page can be there while the fade still covers it, so both waits come before any tap.
  game.Until("PlayerCreationNew/" + name);
  game.UntilGone("BlockerFade");
}
