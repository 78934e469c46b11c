// The names and keys of the analytics events. Reports depend on their spelling.
#pragma once

// The texts that go out as event names. MAnalyticsEvents picks a constant and passes it to Log,
// which hands it unchanged to both services. Only the text on the right leaves the program, so a
// constant can be renamed freely, while a changed text starts a new event in the reports and ends
// the old one.
struct MAnalyticsConstantsNames {
  static constexpr const char* TUTORIAL_STARTED = "TutorialStarted";
  static constexpr const char* TERMS_ACCEPTED = "TermsAccepted";
  static constexpr const char* ACC_RECOVERED = "AccRecovered";
  static constexpr const char* ACC_CHOSEN_NEW = "AccChosenNew";
  static constexpr const char* ACC_DECLINED = "AccDeclined";
  static constexpr const char* ACC_LINKED = "AccLinked";
  static constexpr const char* TUTORIAL_MATCH = "TutorialMatch";
  static constexpr const char* TUTORIAL_STEP = "TutorialStep";
  static constexpr const char* TUTORIAL_TOURNAMENT_STARTED = "TutorialTournamentStarted";
  static constexpr const char* TUTORIAL_ABILITY_EQUIP = "TutorialAbilityEquip";
  static constexpr const char* TUTORIAL_ABILITY_UPGRADE = "TutorialAbilityUpgrade";
  static constexpr const char* TUTORIAL_BLOCK_UPGRADE = "TutorialBlockUpgrade";
  // The constant says choose, but the event is logged as TutorialCharacterChosen; look it up in
  // the reports by the text.
  static constexpr const char* TUTORIAL_CHARACTER_CHOOSE = "TutorialCharacterChosen";
  static constexpr const char* TUTORIAL_CHARACTER_UPGRADE = "TutorialCharacterUpgrade";
  // Holds the same text as TUTORIAL_CHARACTER_UPGRADE, so the two methods that use these constants
  // count as one event in the reports.
  static constexpr const char* TUTORIAL_CH_UPGRADE = "TutorialCharacterUpgrade";
  static constexpr const char* TUTORIAL_CHEST_OPENED = "TutorialChestOpened";
  static constexpr const char* TUTORIAL_SKIN_BIND = "TutorialSkinBind";
  static constexpr const char* COUNTRY_CHOSEN = "CountrtyChosen";
  static constexpr const char* TOURNAMENT_STARTED = "TournamentStarted";
  static constexpr const char* TOURNAMENT_OUTCOME = "TournamentOutcome";
  // Serves as the start of a name. A_ChallengeOutcome adds a hyphen and the outcome, so the
  // outcome "lost" is logged as ChallengeTournamentFailed-lost.
  static constexpr const char* CHALLENGE_TOURNAMENT_FAILED = "ChallengeTournamentFailed";
  static constexpr const char* ABILITY_DOWNGRADED = "AbilityDowngraded";
  static constexpr const char* ABILITY_EQUIPED = "AbilityEquipped";
  static constexpr const char* ABILITY_UPGRADE = "AbilityUpgrade";
  static constexpr const char* SKIN_UPGRADE = "SkinUpgrade";
  static constexpr const char* CHARACTER_UPGRADE = "CharacterUpgrade";
  static constexpr const char* AD_WATHCED = "AdWatched";
  static constexpr const char* BELT_UPDATE = "BeltUpdate";
  static constexpr const char* BLOCK_UPGRADE = "BlockUpgrade";
  static constexpr const char* CHARACTER_CHANGE = "CharacterChange";
  static constexpr const char* CHEST_OPENED = "ChestOpened";
  static constexpr const char* ELIXIR_USED = "ElixirUsed";
  static constexpr const char* MEDAL_CHEST_OPENED = "MedalChestOpened";
  static constexpr const char* SKIN_BIND = "SkinBind";
  static constexpr const char* BUY_CHEST = "BuyChest";
  // Shared by A_BuyItem and A_ShopBuyParticles; the value under the name key tells a purchase of
  // particles from the others.
  static constexpr const char* BUY_ITEM = "BuyItem";
  // Takes the same four keys as BuyItem, so the two events can be compared field by field, and
  // only the event name sets them apart.
  static constexpr const char* NO_RESOURCES = "NoResources";
  static constexpr const char* DAILY_REWARD = "DailyReward";

  // Reserved; no event has these.
  static constexpr const char* BOSS_TOURNAMENT_OUTCOME = "BossTournamentOutcome";
  static constexpr const char* GAME_SERVICES = "GameServices";
  static constexpr const char* BOSS_TOURNAMENT_STARTED = "BossTournamentStarted";
  static constexpr const char* NORMAL_TOURNAMENT_MATCH_STARTED = "NormalTournamentMatchStarted";
  static constexpr const char* GOLDEN_P_TOURNAMENT_MATCH_STARTED = "GoldenPTournamentMatchStarted";
  static constexpr const char* CHALLENGE_TOURNAMENT_STARTED = "ChallengeTournamentStarted";
  static constexpr const char* SURVIVAL_TOURNAMENT_STARTED = "SurvivalTournamentStarted";
  static constexpr const char* GOLDEN_E_TOURNAMENT_STARTED = "GoldenETournamentStarted";
  static constexpr const char* ELEMENT_TOURNAMENT_MATCH_STARTED = "ElementTournamentStarted";
  static constexpr const char* BOSS_TOURNAMENT_FINISHED = "BossTournamentFinished";
  static constexpr const char* TUTORIAL_TOURNAMENT_OUTCOME = "TutorialTournamentOutcome";
  static constexpr const char* NORMAL_TOURNAMENT_MATCH_OUTCOME = "NormalTournamentMatchOutcome";
  static constexpr const char* NORMAL_TOURNAMENT_WON = "NormalTournamentWon";
  static constexpr const char* ELEMENT_TOURNAMENT_MATCH_OUTCOME = "ElementTournamentMatchOutcome";
  static constexpr const char* ELEMENT_TOURNAMENT_WON = "ElementTournamentWon";
  static constexpr const char* GOLDEN_P_TOURNAMENT_WON = "GoldenPTournamentWon";
  static constexpr const char* CHALLENGE_TOURNAMENT_WON = "ChallengeTournamentWon";
};

// The keys of the parameters inside an event. A key is reused between events and takes its meaning
// from the event: name holds a country in CountryChosen's method, but an elixir or a skin in
// others. Keep the keys of one event distinct, since Log appends each record without looking for
// an earlier one with the same key.
struct MAnalyticsConstantsKeys {
  static constexpr const char* NAME = "name";
  static constexpr const char* OUTCOME = "outcome";
  static constexpr const char* BELT = "belt";
  // Holds the bare id in the TournamentStarted and TournamentOutcome events, but the id joined
  // with the rounds in A_ChallengeOutcome.
  static constexpr const char* ID_TOURNAMENT = "idTournament";
  static constexpr const char* ROUND = "round";
  static constexpr const char* STEP_NAME = "stepName";
  static constexpr const char* PROGRESS = "progress";
  // The kind of value depends on the event: A_TutorialSkinBind sends a whole number here,
  // A_ElixirUsed a text.
  static constexpr const char* TYPE = "type";
  static constexpr const char* AB_NAME = "abilityName";
  static constexpr const char* ELEMENT = "element";
  static constexpr const char* CH_NAME = "characterName";
  static constexpr const char* ID_CHEST = "chestID";
  // Gets an int from Purchase, a double from A_AbilityUpgraded and a float from A_BlockUpgrade, so
  // a reader of the reports must expect fractions.
  static constexpr const char* SPENT = "spent";
  static constexpr const char* NAMEOFF = "nameOff";
  static constexpr const char* NAMEON = "nameOn";
  static constexpr const char* ADNAME = "adName";
  static constexpr const char* LVL = "level";
  static constexpr const char* COUNT = "count";
  static constexpr const char* VALUTE = "valute";
  static constexpr const char* DAY = "day";

  // Reserved; no event sends these.
  static constexpr const char* TYPE1 = "type1";
  static constexpr const char* TYPE2 = "type2";
  static constexpr const char* STATUS_ONE = "statusOne";
  static constexpr const char* STATUS_TWO = "statusTwo";
  static constexpr const char* ELIXIR = "elixir";
  static constexpr const char* ID = "id";
};

// Gives both lists one entry point, from which analytics_events.cpp takes its short aliases.
struct MAnalyticsConstants {
  using NAMES = MAnalyticsConstantsNames;
  using KEYS = MAnalyticsConstantsKeys;
};
