/*
 * Turns things that happen in the game into named events with parameters. A method picks a name,
 * gathers values from its plain arguments or from the getters of model objects, and passes both to
 * the one MAnalytics member, whose Log hands them to the services during the call. No event is
 * remembered, so no call depends on an earlier one. The Ref arguments are dereferenced directly,
 * so a caller must pass real objects.
 */
#include "app/analytics/analytics_events.h"

#include "app/analytics/analytics_constants.h"
#include "chests/model/chest_base.h"
#include "chests/model/reward.h"
#include "items/model/ability.h"
#include "items/model/character.h"
#include "items/model/skin.h"
#include "shop/model/elixir.h"

namespace {

using NAMES = MAnalyticsConstants::NAMES;
using KEYS = MAnalyticsConstants::KEYS;

// The particles deal comes without a Reward to supply a title, so its name and currency are fixed
// here. Both reach the reports as values, where their spelling counts as much as that of the keys.
constexpr const char* kParticles = "particles";
constexpr const char* kDiamond = "diamond";

// Builds the parameters that BuyItem and NoResources share. The arguments particles, 50, diamond
// and 10 give name=particles, count=50, valute=diamond and spent=10. The price goes out as given
// and is not multiplied by the count.
std::vector<MRecord> Purchase(const std::string& name, int count, const std::string& valute, int price) {
  return {{KEYS::NAME, name}, {KEYS::COUNT, count}, {KEYS::VALUTE, valute}, {KEYS::SPENT, price}};
}

}  // namespace

// The local static is built on the first call, and C++ guarantees that this happens once even with
// several threads. That guarantee covers the construction only; it puts no lock around later
// logging.
MAnalyticsEvents& MAnalyticsEvents::Instance() {
  static MAnalyticsEvents instance;
  return instance;
}

// The records of Log default to an empty list, so an event like this one goes out with an empty
// parameter object.
void MAnalyticsEvents::A_TutorialStarted() { analytics.Log(NAMES::TUTORIAL_STARTED); }

void MAnalyticsEvents::A_TermsAccepted() { analytics.Log(NAMES::TERMS_ACCEPTED); }

void MAnalyticsEvents::A_AccRecovered() { analytics.Log(NAMES::ACC_RECOVERED); }

void MAnalyticsEvents::A_AccChosenNew() { analytics.Log(NAMES::ACC_CHOSEN_NEW); }

void MAnalyticsEvents::A_AccDeclined() { analytics.Log(NAMES::ACC_DECLINED); }

void MAnalyticsEvents::A_AccLinked() { analytics.Log(NAMES::ACC_LINKED); }

void MAnalyticsEvents::A_TutorialMatch(Text outcome) {
  analytics.Log(NAMES::TUTORIAL_MATCH, {{KEYS::OUTCOME, outcome}});
}

void MAnalyticsEvents::A_TutorialStep(Text stepName) {
  analytics.Log(NAMES::TUTORIAL_STEP, {{KEYS::STEP_NAME, stepName}});
}

void MAnalyticsEvents::A_TutorialTournamentStarted(Text id) {
  analytics.Log(NAMES::TUTORIAL_TOURNAMENT_STARTED, {{KEYS::ID_TOURNAMENT, id}});
}

void MAnalyticsEvents::A_TutorialAbilityEquip() { analytics.Log(NAMES::TUTORIAL_ABILITY_EQUIP); }

void MAnalyticsEvents::A_TutorialAbilityUpgrade(int activeAb) {
  analytics.Log(NAMES::TUTORIAL_ABILITY_UPGRADE, {{KEYS::AB_NAME, activeAb}});
}

void MAnalyticsEvents::A_TutorialBlockUpgrade() { analytics.Log(NAMES::TUTORIAL_BLOCK_UPGRADE); }

void MAnalyticsEvents::A_TutorialCharacterChosen(Text id) {
  analytics.Log(NAMES::TUTORIAL_CHARACTER_CHOOSE, {{KEYS::CH_NAME, id}});
}

void MAnalyticsEvents::A_TutorialCharacterUpgrade() { analytics.Log(NAMES::TUTORIAL_CHARACTER_UPGRADE); }

void MAnalyticsEvents::A_TutorialChestOpened(const Ref<ChestBase>& chest) {
  analytics.Log(NAMES::TUTORIAL_CHEST_OPENED, {{KEYS::ID_CHEST, chest->getId()}, {KEYS::TYPE, chest->getType()}});
}

// The skin is a number here and is sent as one, whereas A_SkinBind sends texts.
void MAnalyticsEvents::A_TutorialSkinBind(int skin) { analytics.Log(NAMES::TUTORIAL_SKIN_BIND, {{KEYS::TYPE, skin}}); }

void MAnalyticsEvents::A_CountryChosen(Text country) { analytics.Log(NAMES::COUNTRY_CHOSEN, {{KEYS::NAME, country}}); }

// Logs the same text as A_TutorialCharacterUpgrade through a second constant. Changing the text of
// just one of them would split the event in two.
void MAnalyticsEvents::A_TutCharacterUpgrade() { analytics.Log(NAMES::TUTORIAL_CH_UPGRADE); }

// The rounds go out under the singular key round: t1, 5 and 2 give idTournament=t1, round=5 and
// progress=2.
void MAnalyticsEvents::A_TournamentStarted(Text id, int rounds, int progress) {
  analytics.Log(NAMES::TOURNAMENT_STARTED,
                {{KEYS::ID_TOURNAMENT, id}, {KEYS::ROUND, rounds}, {KEYS::PROGRESS, progress}});
}

// Repeats the three parameters of the start event before the outcome, so a start and its result
// can be matched in the reports.
void MAnalyticsEvents::A_TournamentOutcome(Text id, int rounds, int progress, Text outcome) {
  analytics.Log(
      NAMES::TOURNAMENT_OUTCOME,
      {{KEYS::ID_TOURNAMENT, id}, {KEYS::ROUND, rounds}, {KEYS::PROGRESS, progress}, {KEYS::OUTCOME, outcome}});
}

// Folds details into texts instead of sending them as parameters of their own. With id c7, 3
// rounds and outcome lost, the event is ChallengeTournamentFailed-lost with idTournament=c7-3.
// Each distinct outcome therefore makes an event name of its own.
void MAnalyticsEvents::A_ChallengeOutcome(Text id, int rounds, Text outcome) {
  // The inner parentheses are needed: they build a std::string first, to which a C string can be
  // prepended. Without them two pointers would be added, which does not compile.
  analytics.Log(NAMES::CHALLENGE_TOURNAMENT_FAILED + ("-" + outcome),
                {{KEYS::ID_TOURNAMENT, id + "-" + std::to_string(rounds)}});
}

void MAnalyticsEvents::A_AbilityDowngraded(const Ref<Ability>& ability, Text element) {
  analytics.Log(NAMES::ABILITY_DOWNGRADED, {{KEYS::AB_NAME, ability->getName()}, {KEYS::ELEMENT, element}});
}

// Takes the removed ability first, while A_CharacterChanged takes the new character first. Swapped
// arguments would still compile and would exchange nameOff and nameOn.
void MAnalyticsEvents::A_AbilityEquiped(const Ref<Ability>& abilityOff, const Ref<Ability>& abilityOn) {
  analytics.Log(NAMES::ABILITY_EQUIPED, {{KEYS::NAMEOFF, abilityOff->getName()}, {KEYS::NAMEON, abilityOn->getName()}});
}

void MAnalyticsEvents::A_AbilityUpgraded(const Ref<Ability>& ability, Text element, double spentAmmount) {
  analytics.Log(NAMES::ABILITY_UPGRADE,
                {{KEYS::NAME, ability->getName()}, {KEYS::ELEMENT, element}, {KEYS::SPENT, spentAmmount}});
}

// The level is read during the call, so logging before the upgrade is applied sends the old level,
// and logging after it the new one.
void MAnalyticsEvents::A_SkinUpgraded(const Ref<Skin>& skin) {
  analytics.Log(NAMES::SKIN_UPGRADE, {{KEYS::NAME, skin->getEquipName()}, {KEYS::LVL, skin->getLevel()}});
}

void MAnalyticsEvents::A_CharacterUpgraded(const Ref<Character>& character) {
  analytics.Log(NAMES::CHARACTER_UPGRADE,
                {{KEYS::NAME, character->getEquipName()}, {KEYS::LVL, character->getLevel()}});
}

void MAnalyticsEvents::A_AdWatched(Text adName) { analytics.Log(NAMES::AD_WATHCED, {{KEYS::ADNAME, adName}}); }

void MAnalyticsEvents::A_BeltUpdate(Text belt) { analytics.Log(NAMES::BELT_UPDATE, {{KEYS::BELT, belt}}); }

void MAnalyticsEvents::A_BlockUpgrade(float spentAmmount, int blocklvl) {
  analytics.Log(NAMES::BLOCK_UPGRADE, {{KEYS::SPENT, spentAmmount}, {KEYS::LVL, blocklvl}});
}

void MAnalyticsEvents::A_CharacterChanged(const Ref<Character>& chOn, const Ref<Character>& chOff) {
  analytics.Log(NAMES::CHARACTER_CHANGE,
                {{KEYS::NAMEOFF, chOff->getEquipName()}, {KEYS::NAMEON, chOn->getEquipName()}});
}

void MAnalyticsEvents::A_ChestOpened(const Ref<ChestBase>& chest, Text valute) {
  analytics.Log(NAMES::CHEST_OPENED, {{KEYS::ID_CHEST, chest->getType()}, {KEYS::VALUTE, valute}});
}

void MAnalyticsEvents::A_ElixirUsed(const Ref<Elixir>& elixir, Text type) {
  analytics.Log(NAMES::ELIXIR_USED, {{KEYS::NAME, elixir->getName()}, {KEYS::TYPE, type}});
}

void MAnalyticsEvents::A_MedalChestOpened(const Ref<ChestBase>& chestMedal) {
  analytics.Log(NAMES::MEDAL_CHEST_OPENED, {{KEYS::ID_CHEST, chestMedal->getId()}});
}

void MAnalyticsEvents::A_SkinBind(const Ref<Skin>& skin, Text idOff) {
  analytics.Log(NAMES::SKIN_BIND, {{KEYS::NAMEON, skin->getName()}, {KEYS::NAMEOFF, idOff}});
}

void MAnalyticsEvents::A_BuyChest(const Ref<Reward>& reward) {
  analytics.Log(NAMES::BUY_CHEST, {{KEYS::TYPE, reward->getType()}});
}

// The name and the count come from the reward, the currency and the price from the caller. The
// name is the display title, so a changed title shows up as another item in the reports.
void MAnalyticsEvents::A_BuyItem(const Ref<Reward>& reward, Text valute, int price) {
  analytics.Log(NAMES::BUY_ITEM, Purchase(reward->getDisplayTitle(), reward->getCount(), valute, price));
}

void MAnalyticsEvents::A_ShopBuyParticles(int count, int cost) {
  analytics.Log(NAMES::BUY_ITEM, Purchase(kParticles, count, kDiamond, cost));
}

void MAnalyticsEvents::A_ShopNoResources(const Ref<Reward>& reward, Text valute, int cost) {
  analytics.Log(NAMES::NO_RESOURCES, Purchase(reward->getDisplayTitle(), reward->getCount(), valute, cost));
}

void MAnalyticsEvents::A_ShopNoResourcesParticles(int count, int cost) {
  analytics.Log(NAMES::NO_RESOURCES, Purchase(kParticles, count, kDiamond, cost));
}

void MAnalyticsEvents::A_DailyReward(int day) { analytics.Log(NAMES::DAILY_REWARD, {{KEYS::DAY, day}}); }
