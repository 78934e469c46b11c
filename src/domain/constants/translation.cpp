/*
 * Names the texts that a language can store and describes a translation from that list, instead of
 * keeping one member per text. The description starts with the base class's part, then walks the
 * list in order and pairs each name with its slot in the map. A text whose name is not in the list
 * is never described, so a new text needs an entry there and nothing else. Each name is both map
 * key and field name, which makes its exact spelling part of the stored form.
 */
#include "domain/constants/translation.h"

namespace {

/// The stored names, which are not quite those of `TranslationDefaults`.
// clang-format off
constexpr std::string_view kKeys[] = {
    "lblFightButton", "lblViewProfile", "lblShop", "lblHighScoreTitle", "lblCurrentScoreTitle", "lblScore",
    "lblBlockUpgrade", "lblChooseUpgrade", "lblPoints", "lblSlotAvaiable", "lblTiming", "lblDistance", "lblBlockLvl",
    "lblStrikeLvl", "lblPointsUnderCase", "lblElixirDailyLimit", "lblSection", "lblWelcomeWarrior",
    "lblChooseCharacter", "lblIncreasesSpeed", "lblAlreadyGotItem", "lblGotItems", "lblFreeChest", "lblMedalChest",
    "lblContent", "lblCount", "lblElixirs", "lblDailyLimitTwoRow", "lblInviteFriendsFB", "lblRewardDoubleDot",
    "lblShare", "lblMoveForward", "lblStrike", "lblRewards", "lblWeek", "lblChooseCountry", "lblCongratulations",
    "lblItemUnlocked", "lblItemsUnlocked", "lblChooseLanguage", "lblNewLevelReached", "lblLastWeekRewardedPlayers",
    "lblIn", "lblHome", "lblLoadingThreeDot", "lblConnectToOld", "lblCountryRank", "lblRank", "lblBelt", "lblWon",
    "lblLost", "lblPreset", "lblRateUs", "lblSettings", "lblShopUnlocksAt", "lblReedemCode", "lblStats", "lblAmount",
    "lblSpecialOffer", "lblItemsShop", "lblSpecialOfferTwoRows", "lblConnectTo", "lblToBeAbleToPlay",
    "lblRefreshesEveryHour", "lblResetsOn", "lblDescription", "lblRewardsNoDots", "lblChooseFighterName", "lblUpdate",
    "lblReplay", "lblOpen", "lblEnd", "lblQuit", "lblNextStrike", "lblScoreFirstUpperCase", "lblTimerFirstUpperCase",
    "lblInRange", "lblClaim", "lblUse", "lblInfo", "lblNew", "lblStrengthBonus", "lblSpeedBonus", "lblRangeBonus",
    "lblOpenLowercase", "msgCollectMoreMedals", "msgWaitForMedalChest", "lblMedalChestBasic", "lblStart", "lblKeys",
    "lblNext", "lblConsume", "lblInvite", "lblShareLowercase", "lblDistanceUppercase", "lblRounds", "lblEquip",
    "lblPreview", "lblBack", "lblConfirm", "lblMenu", "lblBind", "lblConnect", "lblLevel", "lblUnlock", "lblGrade",
    "lblPrivacyPolicy", "lblTermsOfService", "lblFreeUppercase", "lblBuy", "lblReset", "lblAccept", "lblDecline",
    "lblOnline", "lblOffline", "lblSec", "lblProgress", "lblHighScore", "lblFinished", "lblYes", "lblNo",
    "lblCompleted", "lblInProgress", "lblUnlockTime", "lblUnlockEarlier", "lblSilverDef", "lblGoldDef", "lblEpicDef",
    "lblLegendaryDef", "msgSuccessfullEnchantment", "msgGemDontExist", "msgCantEnchant", "msgMaximumLevel",
    "msgAlreadyEnchanted", "msgDisenchantText", "msgSuccessfullBlockEnchant", "msgNotEnoughResources",
    "msgBlockMaxiumuLevel", "lblDiamond80", "lblDiamond500", "lblDiamond1200", "lblDiamond2500", "lblDiamond6500",
    "lblDiamond14000", "lblReceivePoints", "lblScoreWith", "lblWin", "lblTwo", "lblRoundsVsBoss", "lblRound",
    "lblSeconds", "lblScoreDifference", "lblDefeat", "lblOpponents", "lblDefeatAndComplete", "lblRewardOnTournament",
    "lblBeatHighScore", "lblOpponentsForNewRewards", "lblRewardParticles", "lblMaximumLevel", "lblItemLocked",
    "msgEnterCountryNameFirst", "msgCountryNotFound", "msgTrueWarriors", "msgDontLeaveTheFight", "msgYouNeedToEquip",
    "msgForThisTournament", "msgConnecetionFailedCheckSettings", "msgInvalidCode", "msgAttemptLimit",
    "msgNotEnoughResourcesToPurchase", "msgInsuficientFunds", "msgYouNeedToWaitForFreeChest",
    "msgYourCharacterCantDrink", "msgSorry", "msgNotAvaiableInYourCountry", "msgAbilityAlreadyEnchanted",
    "msgSuccessfulEquip", "msgNotEnoughToEnchant", "msgStrikeAlreadyEquiped", "msgSuccessfull",
    "msgNotEnoughKeysToUnlock", "msgNotEnoughDiamondsToUnlock", "msgSkinAlreadyEquiped", "msgAllStrikesEquiped",
    "msgChooseStrikeToEquip", "msgNoStrikesToUpgrade", "msgChoseStrikeToUpgrade", "lblDifficulty",
};
// clang-format on

}  // namespace

// Cannot be const, because looking a name up may add it to the map. After the first run the map
// has an entry for each listed name, so later runs find them all and add nothing.
void Translation::Describe(Fields& fields) {
  // The override replaces the base class's version, so whatever that one describes would be lost
  // without this call.
  BaseObject::Describe(fields);
  // The index operator creates an empty string for a name that is not there yet, so a language
  // without "lblShop" hands over an empty text rather than failing. The map's keys are views that
  // own no characters. They stay valid because they point at string literals, which last as long
  // as the program; a key made from a temporary string would dangle.
  for (const std::string_view key : kKeys) fields(key, texts[key]);
}
