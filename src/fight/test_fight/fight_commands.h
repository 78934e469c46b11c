// The console's commands. A command is fields joined by commas, without blanks and in any case: the side first, "l"
// for the player's fighter or "r" for the opponent, then what to change:
//
//   l,ch_12            a character          l,ab_11,fire,2,0   a move in slot 0, upgraded twice with fire ("no": none)
//   r,sk_53,1          a skin, one level    r,hard             the computer's play: easy, hard or boss
//   a,ai               who drives: ai (both), player (the left one is the player's) or off (neither)
//   l,sns,NAME         saves a snapshot     l,snl,NAME         loads one
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fight/test_fight/console_views.h"
#include "framework/events/scriptable_event.h"

class MInputBox;

/// Reads the line that was just submitted, and is followed by the command that it names, or by the message that it
/// names none.
class EVENT_FIGHT_COMMAND final : public AMScriptableEvent {
 public:
  EVENT_FIGHT_COMMAND(WeakRef<PFightCommand> fightCommand, WeakRef<MInputBox> inputBox, ConsoleControllers controllers);

 private:
  void ScriptedEvent() override;
  Ref<AMScriptableEvent> SetNext() override;

  WeakRef<PFightCommand> fightCommand;
  WeakRef<MInputBox> inputBox;
  ConsoleControllers controllers;
  std::string lastInput;
};

/// What every command does at its end: a message, and on success an empty line.
class AFightConsoleCommand : public AMScriptableEvent {
 public:
  explicit AFightConsoleCommand(WeakRef<MInputBox> inputBox) : inputBox(std::move(inputBox)) {}

 protected:
  /// Throws `ConsoleError` for a command that cannot be carried out, before it has changed anything.
  virtual void Run() = 0;

 private:
  void ScriptedEvent() final;

  WeakRef<MInputBox> inputBox;
};

/// Why a command failed, in a line for the developer.
class ConsoleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Only says that the line named no command.
class EVENT_FIGHT_COMMAND_INVALID final : public AFightConsoleCommand {
 public:
  EVENT_FIGHT_COMMAND_INVALID(std::string reason, WeakRef<MInputBox> inputBox)
      : AFightConsoleCommand(std::move(inputBox)), reason(std::move(reason)) {}

 private:
  void Run() override { throw ConsoleError(reason); }

  std::string reason;
};

/// "l,ch_3": puts a character of the catalogue on the fighter.
class EVENT_FIGHT_COMMAND_CHARACTER final : public AFightConsoleCommand {
 public:
  EVENT_FIGHT_COMMAND_CHARACTER(std::string playerOrAi, std::string characterString, WeakRef<MInputBox> inputBox)
      : AFightConsoleCommand(std::move(inputBox)),
        playerOrAi(std::move(playerOrAi)),
        characterString(std::move(characterString)) {}

 private:
  void Run() override;

  std::string playerOrAi;
  std::string characterString;
};

/// "l,ab_11,fire,2,0": a copy of a move in a slot from 0 to 3, upgraded that many times with an element ("no" for
/// none).
class EVENT_FIGHT_COMMAND_ABILITY final : public AFightConsoleCommand {
 public:
  EVENT_FIGHT_COMMAND_ABILITY(std::string playerOrAi, std::string abilityId, std::string enchantment,
                              std::string enchantmentLvl, std::string position, WeakRef<MInputBox> inputBox)
      : AFightConsoleCommand(std::move(inputBox)),
        playerOrAi(std::move(playerOrAi)),
        abilityId(std::move(abilityId)),
        enchantment(std::move(enchantment)),
        enchantmentLvl(std::move(enchantmentLvl)),
        position(std::move(position)) {}

 private:
  void Run() override;

  std::string playerOrAi;
  std::string abilityId;
  std::string enchantment;
  std::string enchantmentLvl;
  std::string position;
};

/// "r,sk_5,2": a skin of the catalogue, raised that many levels, on the fighter's character.
class EVENT_FIGHT_COMMAND_SKIN final : public AFightConsoleCommand {
 public:
  EVENT_FIGHT_COMMAND_SKIN(std::string playerOrAi, std::string skinId, std::string enchantLvl,
                           WeakRef<MInputBox> inputBox)
      : AFightConsoleCommand(std::move(inputBox)),
        playerOrAi(std::move(playerOrAi)),
        skinId(std::move(skinId)),
        enchantLvl(std::move(enchantLvl)) {}

 private:
  void Run() override;

  std::string playerOrAi;
  std::string skinId;
  std::string enchantLvl;
};

/// "r,hard": how the computer plays that side, from the next bout on.
class EVENT_FIGHT_COMMAND_DIFFICULTY final : public AFightConsoleCommand {
 public:
  EVENT_FIGHT_COMMAND_DIFFICULTY(ConsoleControllers controllers, std::string playerOrAi, std::string difficulty,
                                 WeakRef<MInputBox> inputBox)
      : AFightConsoleCommand(std::move(inputBox)),
        aiControllerL(std::move(controllers.aiControllerL)),
        aiControllerR(std::move(controllers.aiControllerR)),
        playerOrAi(std::move(playerOrAi)),
        difficulty(std::move(difficulty)) {}

 private:
  void Run() override;

  Ref<MMonoBehaviour<AIController>> aiControllerL;
  Ref<MMonoBehaviour<AIController>> aiControllerR;
  std::string playerOrAi;
  std::string difficulty;
};

/// "a,ai", "a,player" or "a,off": who drives the fighters, from the next bout on.
class EVENT_FIGHT_COMMAND_MOD final : public AFightConsoleCommand {
 public:
  EVENT_FIGHT_COMMAND_MOD(ConsoleControllers controllers, std::string mod, WeakRef<MInputBox> inputBox)
      : AFightConsoleCommand(std::move(inputBox)),
        aiControllerL(std::move(controllers.aiControllerL)),
        fightResolverTest(std::move(controllers.fightResolverTest)),
        mod(std::move(mod)) {}

 private:
  void Run() override;

  Ref<MMonoBehaviour<AIController>> aiControllerL;
  Ref<MMonoBehaviour<FightResolverTest>> fightResolverTest;
  std::string mod;
};

/// "l,sns,NAME": writes the fighter's whole record to a snapshot.
class EVENT_FIGHT_COMMAND_SNAPSHOT_SAVE final : public AFightConsoleCommand {
 public:
  EVENT_FIGHT_COMMAND_SNAPSHOT_SAVE(std::string playerOrAi, std::string name, WeakRef<MInputBox> inputBox)
      : AFightConsoleCommand(std::move(inputBox)), playerOrAi(std::move(playerOrAi)), name(std::move(name)) {}

 private:
  void Run() override;

  std::string playerOrAi;
  /// As typed; it becomes a file in the snapshots' folder.
  std::string name;
};

/// "l,snl,NAME": replaces the fighter's record with a snapshot.
class EVENT_FIGHT_COMMAND_SNAPSHOT_LOAD final : public AFightConsoleCommand {
 public:
  EVENT_FIGHT_COMMAND_SNAPSHOT_LOAD(std::string playerOrAi, std::string name, WeakRef<MInputBox> inputBox)
      : AFightConsoleCommand(std::move(inputBox)), playerOrAi(std::move(playerOrAi)), name(std::move(name)) {}

 private:
  void Run() override;

  std::string playerOrAi;
  std::string name;
};
