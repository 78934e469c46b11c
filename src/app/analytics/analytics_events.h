// Every analytics event of the game: `MAnalyticsEvents::Instance().A_BeltUpdate(belt);`
#pragma once

#include <string>

#include "app/analytics/analytics.h"
#include "host/core/ref.h"

// Declarations are enough here because the methods take these types only through references to
// Ref. Whoever includes this header is spared the model headers; analytics_events.cpp includes
// them, as it calls the getters.
class Ability;
class Character;
class ChestBase;
class Elixir;
class Reward;
class Skin;

// The one list of events that the rest of the game calls. The methods return nothing and may be
// called in any order. A new event needs a name in MAnalyticsConstantsNames, a method here and a
// body that joins the two.
class MAnalyticsEvents {
 public:
  using Text = const std::string&;

  static MAnalyticsEvents& Instance();

  void A_TutorialStarted();
  void A_TermsAccepted();
  void A_AccRecovered();
  void A_AccChosenNew();
  void A_AccDeclined();
  void A_AccLinked();
  void A_TutorialMatch(Text outcome);
  void A_TutorialStep(Text stepName);
  void A_TutorialTournamentStarted(Text id);
  void A_TutorialAbilityEquip();
  void A_TutorialAbilityUpgrade(int activeAb);
  void A_TutorialBlockUpgrade();
  void A_TutorialCharacterChosen(Text id);
  void A_TutorialCharacterUpgrade();
  void A_TutorialChestOpened(const Ref<ChestBase>& chest);
  void A_TutorialSkinBind(int skin);
  void A_CountryChosen(Text country);
  void A_TutCharacterUpgrade();
  void A_TournamentStarted(Text id, int rounds, int progress);
  void A_TournamentOutcome(Text id, int rounds, int progress, Text outcome);
  void A_ChallengeOutcome(Text id, int rounds, Text outcome);
  void A_AbilityDowngraded(const Ref<Ability>& ability, Text element);
  void A_AbilityEquiped(const Ref<Ability>& abilityOff, const Ref<Ability>& abilityOn);
  void A_AbilityUpgraded(const Ref<Ability>& ability, Text element, double spentAmmount);
  void A_SkinUpgraded(const Ref<Skin>& skin);
  void A_CharacterUpgraded(const Ref<Character>& character);
  void A_AdWatched(Text adName);
  void A_BeltUpdate(Text belt);
  void A_BlockUpgrade(float spentAmmount, int blocklvl);
  void A_CharacterChanged(const Ref<Character>& chOn, const Ref<Character>& chOff);
  void A_ChestOpened(const Ref<ChestBase>& chest, Text valute);
  void A_ElixirUsed(const Ref<Elixir>& elixir, Text type);
  void A_MedalChestOpened(const Ref<ChestBase>& chestMedal);
  // The new skin comes as an object and the old one as a text, so a caller needs no Skin object
  // for the one taken off.
  void A_SkinBind(const Ref<Skin>& skin, Text idOff);
  void A_BuyChest(const Ref<Reward>& reward);
  void A_BuyItem(const Ref<Reward>& reward, Text valute, int price);
  void A_ShopBuyParticles(int count, int cost);
  void A_ShopNoResources(const Ref<Reward>& reward, Text valute, int cost);
  void A_ShopNoResourcesParticles(int count, int cost);
  void A_DailyReward(int day);

 private:
  // The way out for the events. MAnalytics has no fields, so nothing piles up here between calls.
  MAnalytics analytics;
};
