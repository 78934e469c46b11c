// What the first fight is made of, and what is said in it.
#pragma once

#include <string>
#include <string_view>

class Character;

class CONSTANTS_TUTORIAL {
 public:
  CONSTANTS_TUTORIAL() = delete;

  /// The first fight is built before the player exists, so its records come with the game. They are JSON texts in the
  /// form of the server's answers: a `TournamentTutorial`, an `Ai`, and a `Player` without character and abilities.
  static const std::string FISRT_TOURNAMENT;
  static const std::string FIRST_AI;
  static const std::string DUMMY_PLAYER;

  static constexpr const char* COMBAT_BASIC_TEXT_SPEED =
      "Oh, so you've chosen <color=#00ff00>speed</color>... That's a wise choice. Lets see how well you move.";
  static constexpr const char* COMBAT_BASIC_TEXT_STRENGTH =
      "Oh, so you've chosen <color=#FF5F17FF>strength</color>, That's a wise choice. Lets see how well you move.";
  static constexpr const char* COMBAT_BASIC_TEXT_RANGE =
      "Oh, so you've chosen <color=#24A9EAFF>range</color>... That's a wise choice. Lets see how well you move.";
  static constexpr const char* COMBAT_BASIC_IN_RANGE =
      "You are now <color=#00FFFFFF>in range</color> so <color=#ffff00>forward</color> becomes an "
      "<color=#ffff00>attack</color>. Give him your best shot!";
  static constexpr const char* COMBAT_BASIC_CAN_BLOCK =
      "When opponent is <color=#00FFFFFF>in range</color> and <color=#ffff00>striking,</color> going backward will "
      "trigger a <color=#00FFFFFF>block</color>";
  static constexpr const char* COMBAT_BASIC_DELMOTH_BEFORE_RECIEVED_STRIKE = "Let's see what you got.";
  static constexpr const char* COMBAT_BASIC_DELMOTH_AFTER_RECIEVED_STRIKE =
      "Huh? Is that all you got? What a waste of time...";
  static constexpr const char* COMBAT_BASIC_DELMOTH_BEFORE_STRIKING = "Now behold what a true strike is!";
  static constexpr const char* COMBAT_BASIC_DELMOTH_AFTER_RECIEVED_STRIKE_SECOND =
      "Wh... What was that.. It looks like you actually got some skills. But...";

  /// The narrator's greeting, which names what the starter is good at.
  static std::string GET_COMBAT_BASIC_TEXT(const Character& character);
  /// Whether the stored step of the guided lessons is the one of that name.
  static bool isSameStep(std::string_view stepName);
  /// A step's name as it is stored, with the tutorial's version in front.
  static std::string StoredStep(std::string_view stepName);
  /// The enchant lesson's step is stored, the player is still a pupil and no tutorial chest waits: the ability screen
  /// then points the hand at what to tap.
  static bool isEnchantLessonDue();
};
