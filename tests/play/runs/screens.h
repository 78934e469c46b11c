// The named screens, pop-ups and middle screens that the game can show, so that a run can say which it has seen.
#pragma once

#include <set>
#include <string>

/// The name of each one's root. A page counts while it is on the screen.
inline constexpr const char* kScreens[] = {
    // From the launch through the first run.
    "SplashScreen", "NeedsUpdate", "TermsAndPrivacy", "Comic", "UsernameChoose", "CountryChoose", "CountrySuggest",
    "CharacterChoose", "TutorialLoadingScreen", "TutorialFight",
    // The three pages.
    "ActiveStories", "ContentBoxes", "ShopNew",
    // Over the main page.
    "SettingsPopup", "HelpAndSupportPopup", "RestartRequired", "ExitYesNo", "RankingsPopup", "TopPrevious",
    "PlayerProfile", "PlayerProfileMiddleScreen", "PlayerMedals", "AllProgress", "ProgressCards", "RateUs",
    "DailyRewards", "ChestUnlocker", "ChestMiddleScreen", "ItemBoughtMiddleScreen", "SocialOffer", "AccountRecover",
    "OfferOldAccount", "ConfirmClose", "FB_SHARE", "FB_INVITE",
    // The dojo.
    "PCBOptions", "AbilityMiddleScreen", "PItemInfo", "PBlockInfo", "PElixirInfo", "Convert", "PMissingParticles",
    // The shop.
    "ShopOfferChest", "ShopOfferCard", "ShopOfferParticle", "ItemInfo", "ChestDesc", "LegendartyContentPreview",
    "CardInfo", "Redeem", "ElixirOffer", "BubbleInfo",
    // A bout and what comes before and after it.
    "beforeBossComic", "LoadingScreen", "ChallengeWarning", "Fight", "AfterRetryOffer", "EndScreen", "Challenges"};

/// Those of `kScreens` that are not among `seen`, in the list's order.
inline std::string NotSeen(const std::set<std::string>& seen) {
  std::string missing;
  for (const char* name : kScreens) {
    if (!seen.contains(name)) missing += (missing.empty() ? "" : " ") + std::string(name);
  }
  return missing;
}
