// The names of the sound clips.
#pragma once

#include <string>
#include <string_view>

struct CONSTANTS_SOUNDS {
  // Menus.
  static constexpr const char* MAIN_MENU = "mainMenu2";
  static constexpr const char* SPLASHSCREEN = "splashScreen";
  static constexpr const char* MENUCLICK = "menuButton";
  static constexpr const char* BUTTONTWO = "buttonTwo";
  static constexpr const char* BUTTONFOUR = "buttonFour";
  static constexpr const char* BUTTONFIVE = "buttonFive";
  static constexpr const char* QUEROTATE = "queRotate";
  static constexpr const char* COMICBUBBLE = "comicStep";
  static constexpr const char* BELTSCREEN = "beltScreen";
  static constexpr const char* LVLUP = "lvlUp";

  // Cards and the shop.
  static constexpr const char* EQUIP = "succsesfulEquip";
  static constexpr const char* ENCHANT = "successfulEnchant";
  static constexpr const char* FIREAB = "fireAbility";
  static constexpr const char* WATERAB = "waterAbility";
  static constexpr const char* WINDAB = "windAbility";
  static constexpr const char* BUYITEM = "shopBuyItem";
  static constexpr const char* REFRESHSHOP = "itemsShopUpdate";
  static constexpr const char* DRINKELIXIR = "drinkElixir";

  // Chests and rewards.
  static constexpr const char* CHESTOPEN = "chestOpen";
  static constexpr const char* CHESTSLOTONE = "Spark_Reward";
  static constexpr const char* CHESTSLOTTWO = "Spark_Reward";
  static constexpr const char* CHESTSLOTHREE = "Spark_Reward";
  static constexpr const char* CHESTSLOTFOUR = "Spark_Reward";
  static constexpr const char* CHESTSLOTFIVE = "Spark_Reward";
  static constexpr const char* CHESTSLOTLAST = "claimReward";
  static constexpr const char* CLAIMREWARD = "claimReward";
  static constexpr const char* FIREPARTICLE = "Spark_Reward";
  static constexpr const char* WINDPARTICLE = "Leaf_Reward";
  static constexpr const char* WATERPARTICLE = "Drop_Reward";
  static constexpr const char* EARTHPARTICLE = "Rock_Reward";
  static constexpr const char* ABILITYREWARD = "GotHitShakeOne";
  static constexpr const char* SKINREWARD = "itemReward";
  static constexpr const char* ELIXIRREWARD = "elixirReward";
  static constexpr const char* DIAMONDREWARD = "diamondReward";

  // The course of a fight.
  static constexpr const char* LOADFIGHT = "loadFight";
  static constexpr const char* ROUND_ONE = "roundOne";
  static constexpr const char* ROUND_TWO = "roundTwo";
  static constexpr const char* ROUND_THREE = "roundThree";
  static constexpr const char* COUNTDOWN = "countdown";
  static constexpr const char* ONE = "1";
  static constexpr const char* TWO = "2";
  static constexpr const char* THREE = "3";
  static constexpr const char* FIGHT = "fight";
  static constexpr const char* GONG = "gong";
  static constexpr const char* WINSCREEN = "winScreen";
  static constexpr const char* LOSESCREEN = "loseScreen";

  // Fighters.
  static constexpr const char* GOTHITONE = "gotHitOne";
  static constexpr const char* GOTHITTWO = "gotHitTwo";
  static constexpr const char* GOTHITHEAD = "gotHitHead";
  static constexpr const char* GOTHITBODY = "gotHitBody";
  static constexpr const char* GOTHITSHAKEONE = "GotHitShakeOne";
  static constexpr const char* GOTHITSHAKETWO = "gotHitShakeTwo";
  static constexpr const char* GOTHITBANG = "gotHitBang";
  static constexpr const char* DASHFORWARD = "dashForward";
  static constexpr const char* DASHFORWARD2 = "dashForward2";
  static constexpr const char* DASHBACKWARD = "dashBackward";
  static constexpr const char* PERFECTBLOCK = "perfectBlock";
  static constexpr const char* HALO = "halo2";
  static constexpr const char* OMAEWA = "omaewa";

  /// The clip that plays for a reward of a currency.
  static std::string GetParticleSoundByType(std::string_view type);
};
