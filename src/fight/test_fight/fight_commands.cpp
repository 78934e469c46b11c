/*
 * Turns a typed line into a change to the test fight's records, settings or snapshots.
 * EVENT_FIGHT_COMMAND keeps the line, and its SetNext splits it at commas and picks the event that
 * runs next. That event's Run does the work, and reports bad input by throwing ConsoleError, which
 * AFightConsoleCommand shows as an answer. Nothing is rolled back after a throw, so a Run checks
 * its fields before it changes anything.
 */
#include "fight/test_fight/fight_commands.h"

#include <fmt/format.h>

#include <array>

#include "customization/model/set_sections.h"
#include "domain/constants/translation_defaults.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "fight/model/ai.h"
#include "fight/test_fight/snapshots.h"
#include "framework/entities/input_box.h"
#include "framework/hooks.h"
#include "framework/utilities/string_tools.h"
#include "framework/widgets/popups/screen_message.h"
#include "host/core/string_utils.h"
#include "items/model/abilities.h"
#include "items/model/character.h"
#include "items/model/constants_skins.h"
#include "items/model/my_abilities.h"
#include "items/model/skin.h"

namespace {

constexpr int kMessageSize = 60;
// Below the console box: at the middle of the screen the answer would cover the box and its command line.
constexpr float kMessageY = -520;
constexpr const char* kLeft = "l";
constexpr const char* kRight = "r";

void Say(const std::string& text) { FrameworkHooks::screenMessage()->ShowMessage(text, kMessageSize, 0, kMessageY); }

// Only the exact letters pass. SetNext looks at no more than the first character, so a line
// beginning "left," gets as far as this and is refused here.
bool IsLeft(std::string_view side) {
  if (side == kLeft) return true;
  if (side == kRight) return false;
  throw ConsoleError(fmt::format("The side \"{}\" is neither \"l\" nor \"r\".", side));
}

// Throws where there is no opponent, so callers can use the result directly. Loading a snapshot
// replaces the cached record, so the reference should not be kept.
Ai& Opponent() {
  if (!MDomainCache::currentAi) throw ConsoleError("There is no opponent.");
  return *MDomainCache::currentAi;
}

/// The fighter on that side, as his record.
FighterBase& FighterOn(std::string_view side) {
  if (IsLeft(side)) return *MDomainCache::player;
  return Opponent();
}

// Both bounds are allowed values: for a slot from 0 to 3, "3" passes, while "4", "-1" and "x" are
// refused with the same message.
int WholeNumber(std::string_view field, std::string_view what, int lowest, int highest) {
  const std::optional<int> number = strings::ToInt(field);
  if (!number || *number < lowest || *number > highest) {
    throw ConsoleError(
        fmt::format("The {} must be a whole number from {} to {}, not \"{}\".", what, lowest, highest, field));
  }
  return *number;
}

/// Far more upgrades than any move or skin has levels.
constexpr int kMostUpgrades = 20;

}  // namespace

// The input box is given this event, which refers back to it; weak references keep the two from
// holding each other alive.
EVENT_FIGHT_COMMAND::EVENT_FIGHT_COMMAND(WeakRef<PFightCommand> fightCommand, WeakRef<MInputBox> inputBox,
                                         ConsoleControllers controllers)
    : fightCommand(std::move(fightCommand)), inputBox(std::move(inputBox)), controllers(std::move(controllers)) {}

void EVENT_FIGHT_COMMAND::ScriptedEvent() {
  // Lowered once here, so that the later comparisons need only lower case. The command saved for
  // another go is read from the field itself and keeps its capitals.
  lastInput = strings::ToLower(inputBox->GetLastInput());
  fightCommand->SaveLastCommand();
}

// Relies on ScriptedEvent having filled lastInput. It returns the event to run next, an answer
// about an invalid line, or null when there is nothing to do.
Ref<AMScriptableEvent> EVENT_FIGHT_COMMAND::SetNext() {
  const auto invalid = [&](std::string reason) {
    return New<EVENT_FIGHT_COMMAND_INVALID>(std::move(reason), inputBox);
  };
  // Leaving the line empty, as closing the box does, is no command at all, and so not an invalid one.
  if (lastInput.empty()) return nullptr;
  // Only the first character is tested. "a" serves the mode commands, which ignore the side; in a
  // command that needs a side, IsLeft refuses it later.
  if (!lastInput.starts_with('l') && !lastInput.starts_with('r') && !lastInput.starts_with('a')) {
    return invalid("A command begins with \"l\", \"r\" or \"a\".");
  }
  const std::vector<std::string> fields = strings::Split(lastInput, ',');
  // A minimum, not an exact count: surplus fields are accepted and ignored.
  const auto needs = [&](std::size_t count) { return fields.size() >= count; };
  // A view into fields, which outlives its use here. A line without a comma gives an empty key,
  // matches no prefix and ends at the last answer below.
  const std::string_view key = fields.size() > 1 ? std::string_view(fields[1]) : std::string_view();
  const auto begins = [&](std::string_view prefix) { return MString::StartsWithFaster(key, prefix); };
  const auto tooShort = [&] { return invalid("The command lacks fields."); };

  // For characters, moves and skins the second field is the item's id itself, recognised by its
  // first two letters. Snapshots differ: there it is a keyword and the name follows, so
  // "l,sns,mine" saves the left fighter as "mine".
  if (begins("ch")) {
    if (!needs(2)) return tooShort();
    return New<EVENT_FIGHT_COMMAND_CHARACTER>(fields[0], fields[1], inputBox);
  }
  if (begins("ab")) {
    if (!needs(5)) return tooShort();
    return New<EVENT_FIGHT_COMMAND_ABILITY>(fields[0], fields[1], fields[2], fields[3], fields[4], inputBox);
  }
  if (begins("sk")) {
    if (!needs(3)) return tooShort();
    return New<EVENT_FIGHT_COMMAND_SKIN>(fields[0], fields[1], fields[2], inputBox);
  }
  // These match by prefix as well, so the order of the tests matters if a new keyword begins like
  // an existing one.
  if (begins("easy") || begins("hard") || begins("boss")) {
    return New<EVENT_FIGHT_COMMAND_DIFFICULTY>(controllers, fields[0], fields[1], inputBox);
  }
  if (begins("player") || begins("ai") || begins("off")) {
    return New<EVENT_FIGHT_COMMAND_MOD>(controllers, fields[1], inputBox);
  }
  if (begins("sns")) {
    if (!needs(3)) return tooShort();
    return New<EVENT_FIGHT_COMMAND_SNAPSHOT_SAVE>(fields[0], fields[2], inputBox);
  }
  if (begins("snl")) {
    if (!needs(3)) return tooShort();
    return New<EVENT_FIGHT_COMMAND_SNAPSHOT_LOAD>(fields[0], fields[2], inputBox);
  }
  return invalid(fmt::format("There is no command \"{}\".", key));
}

// Only ConsoleError becomes an answer on the screen; any other exception passes through. A refused
// command returns before the line is cleared, so it can be corrected in place.
void AFightConsoleCommand::ScriptedEvent() {
  try {
    Run();
  } catch (const ConsoleError& error) {
    Say(fmt::format("{}\n{}", TranslationDefaults::msgFightCommandInvalid, error.what()));
    return;
  }
  if (inputBox) inputBox->Clear();
  Say(TranslationDefaults::msgFightCommandValid);
}

void EVENT_FIGHT_COMMAND_CHARACTER::Run() {
  // Read before the lookup, so a bad side is reported ahead of an unknown character.
  const bool left = IsLeft(playerOrAi);
  const Ref<Character> character = MDomainCache::allCharacters->findItem(characterString);
  if (!character) throw ConsoleError(fmt::format("There is no character \"{}\".", characterString));
  if (left) {
    MDomainCache::player->equipCharacter(character);
  } else {
    Opponent().equipCharacter(character);
  }
}

void EVENT_FIGHT_COMMAND_ABILITY::Run() {
  const bool left = IsLeft(playerOrAi);
  // The lookup uses the id of copy 0, while the fighter is given a copy of his own below.
  const Ref<Ability> ability = MDomainCache::allAbilities->findItem(Ability::CopyId(abilityId, 0));
  if (!ability) throw ConsoleError(fmt::format("There is no move \"{}\".", abilityId));
  // Disenchanting means a plain move: the number of upgrades is still checked, but not used.
  const bool upgrade = enchantment != CONSTANTS_ABILITY::TYPE_DISENCHANT;
  constexpr std::array kElements{CONSTANTS_ABILITY::TYPE_FIRE, CONSTANTS_ABILITY::TYPE_WATER,
                                 CONSTANTS_ABILITY::TYPE_WIND};
  if (upgrade && std::ranges::find(kElements, enchantment) == kElements.end()) {
    throw ConsoleError(fmt::format("The element must be fire, water, wind or no, not \"{}\".", enchantment));
  }
  const int times = WholeNumber(enchantmentLvl, "number of upgrades", 0, kMostUpgrades);
  // Past the four slots the loadout would be indexed out of its range.
  const int slot = WholeNumber(position, "slot", 0, int(FighterBase::kSlots) - 1);
  // Called only for its throw: without an opponent the command is refused before a list of moves
  // is made for him.
  if (!left) Opponent();

  Ref<Ability> copy;
  if (left) {
    copy = MDomainCache::myAbilities->addAbility(ability);
    MDomainCache::player->swapAbility(copy, slot);
    MDomainCache::myAbilities->calculateOther();
  } else {
    // The opponent's list is made at his first move command and starts with what he has equipped,
    // skipping empty slots. It stays in the cache, so later commands go on from it.
    if (!MDomainCache::tempAiAbilities) {
      MDomainCache::tempAiAbilities = New<Abilities>();
      for (const Ref<Ability>& equipped : Opponent().getAbilities()) {
        if (equipped) MDomainCache::tempAiAbilities->add(equipped);
      }
    }
    // The row is asked for before the copy joins the list, so the copy itself does not affect it.
    copy = New<Ability>(ability, MDomainCache::tempAiAbilities->getAbRow(abilityId));
    MDomainCache::tempAiAbilities->add(copy);
    Opponent().swapAbility(copy, slot);
  }
  if (!upgrade) return;
  // Each pass is one upgrade, so 3 makes three calls and 0 leaves the move plain. The copy is
  // already in its slot, as the fighter finds it by its id.
  for (int i = 0; i < times; ++i) {
    if (left) {
      MDomainCache::player->enchantActiveAbility(copy->getId(), enchantment);
    } else {
      Opponent().enchantActiveAbility(copy->getId(), enchantment);
    }
  }
}

void EVENT_FIGHT_COMMAND_SKIN::Run() {
  const Ref<Character> character = FighterOn(playerOrAi).getCharacter();
  if (!character) throw ConsoleError("The fighter has no character.");
  const Ref<Skin> skin = MDomainCache::allSkins->findItem(skinId);
  if (!skin) throw ConsoleError(fmt::format("There is no skin \"{}\".", skinId));
  const int times = WholeNumber(enchantLvl, "number of upgrades", 0, kMostUpgrades);

  // All fields have been checked by now; the changes begin here.
  for (int i = 0; i < times; ++i) skin->enchant();
  skin->bindTo(character->getId(), character->getIcon());
  const Ref<Skin> worn = character->getSkinToUnequip(skin->getType());
  const std::string wornId = worn ? worn->getIdSkin() : "";
  // A default skin keeps its binding, and only another worn skin is released. With nothing worn,
  // the swap below gets an empty old id.
  if (worn && !CONSTANTS_SKINS::isDefault(wornId)) worn->resetBind();
  character->swapSkin(wornId, skin->getIdSkin(), skin);
}

// The difficulty is kept in the preferences, one value for each side, and not in the fighter's
// record, so loading a snapshot does not alter it.
void EVENT_FIGHT_COMMAND_DIFFICULTY::Run() {
  if (IsLeft(playerOrAi)) {
    MPlayerPrefs::Instance().SetTestDifficultyLeft(difficulty);
  } else {
    MPlayerPrefs::Instance().SetTestDifficultyRight(difficulty);
  }
}

void EVENT_FIGHT_COMMAND_MOD::Run() {
  // SetNext matched only the beginning of the word, so "offside" arrives here and is refused. Only
  // the three whole words are ever stored by this command.
  if (mod != "ai" && mod != "player" && mod != "off") {
    throw ConsoleError(fmt::format("The mode must be ai, player or off, not \"{}\".", mod));
  }
  MPlayerPrefs::Instance().SetTestMode(mod);
}

void EVENT_FIGHT_COMMAND_SNAPSHOT_SAVE::Run() {
  // The side also decides the kind of record, so a snapshot saved with "l" is loaded again with
  // "l".
  if (IsLeft(playerOrAi)) {
    snapshots::Save(name, snapshots::kPlayer, MDomainCache::player->ToJson());
  } else {
    snapshots::Save(name, snapshots::kAi, Opponent().ToJson());
  }
}

void EVENT_FIGHT_COMMAND_SNAPSHOT_LOAD::Run() {
  const bool left = IsLeft(playerOrAi);
  // Loading stands outside the try, so what it throws is not turned into the answer about an
  // incomplete fighter.
  const Json record = snapshots::Load(name, left ? snapshots::kPlayer : snapshots::kAi);
  const auto refused = [&] { return ConsoleError(fmt::format("The snapshot \"{}\" holds no whole fighter.", name)); };
  // Only a whole record replaces the fighter, so that a bad file changes nothing.
  try {
    if (left) {
      const Ref<Player> player = FromJson<Ref<Player>>(record);
      // A whole player has a character and exactly as many ability entries as there are slots; an
      // opponent is judged by canFight instead.
      if (!player->getCharacter() || player->getAbilities().size() != FighterBase::kSlots) throw refused();
      // This swaps the cached object itself. References taken earlier still point to the old
      // player until they are bound again.
      MDomainCache::player = player;
    } else {
      const Ref<Ai> ai = FromJson<Ref<Ai>>(record);
      if (!ai->canFight()) throw refused();
      MDomainCache::currentAi = ai;
    }
  } catch (const JsonError&) {
    throw refused();
  }
}
