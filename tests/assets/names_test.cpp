// Holds the built assets to the names that the game asks for: every sound, every tune and every stage.

#include <gmock/gmock.h>

#include <string>

#include "domain/constants/constants.h"
#include "domain/constants/constants_sounds.h"
#include "fight/presentation/stage/stage_layers.h"
#include "host/assets/assets.h"

namespace {

using S = CONSTANTS_SOUNDS;

// Takes the bare name from the constants; the folder and the ending are added here. Tunes use the
// same folder and format as sounds.
bool HasSound(const std::string& name) { return host::assets::Exists("audio/" + name + ".wav"); }

TEST(AssetNames, EverySoundAndTuneThatTheGamePlaysIsBuilt) {
  // The list is written out by hand, so a constant added to S is checked only once it is named
  // here too. Expectations are used instead of assertions, so one run reports every name that is
  // absent.
  for (const char* name : {S::MAIN_MENU,     S::SPLASHSCREEN,  S::MENUCLICK,      S::BUTTONTWO,
                           S::BUTTONFOUR,    S::BUTTONFIVE,    S::QUEROTATE,      S::COMICBUBBLE,
                           S::BELTSCREEN,    S::LVLUP,         S::EQUIP,          S::ENCHANT,
                           S::FIREAB,        S::WATERAB,       S::WINDAB,         S::BUYITEM,
                           S::REFRESHSHOP,   S::DRINKELIXIR,   S::CHESTOPEN,      S::CHESTSLOTONE,
                           S::CHESTSLOTTWO,  S::CHESTSLOTHREE, S::CHESTSLOTFOUR,  S::CHESTSLOTFIVE,
                           S::CHESTSLOTLAST, S::CLAIMREWARD,   S::FIREPARTICLE,   S::WINDPARTICLE,
                           S::WATERPARTICLE, S::EARTHPARTICLE, S::ABILITYREWARD,  S::SKINREWARD,
                           S::ELIXIRREWARD,  S::DIAMONDREWARD, S::LOADFIGHT,      S::ROUND_ONE,
                           S::ROUND_TWO,     S::ROUND_THREE,   S::COUNTDOWN,      S::ONE,
                           S::TWO,           S::THREE,         S::FIGHT,          S::GONG,
                           S::WINSCREEN,     S::LOSESCREEN,    S::GOTHITONE,      S::GOTHITTWO,
                           S::GOTHITHEAD,    S::GOTHITBODY,    S::GOTHITSHAKEONE, S::GOTHITSHAKETWO,
                           S::GOTHITBANG,    S::DASHFORWARD,   S::DASHFORWARD2,   S::DASHBACKWARD,
                           S::PERFECTBLOCK,  S::HALO,          S::OMAEWA}) {
    EXPECT_TRUE(HasSound(name)) << name;
  }
  // The tunes are taken from the game's own array, so a new one is covered without a change here.
  for (const char* tune : CONSTANTS::MUSIC) EXPECT_TRUE(HasSound(tune)) << tune;
}

TEST(AssetNames, EveryStageHasItsFourLayers) {
  for (const char* map : CONSTANTS::MAPS) {
    // Four pictures are required for each map, and a map that lacks one fails with the map and
    // layer in the message.
    for (const char* layer :
         {stage_layers::kThirdPlan, stage_layers::kSecondPlan, stage_layers::kFirstPlan, stage_layers::kForeground}) {
      // Nothing is put between map and layer, so any separator has to be part of the constants.
      // The leading std::string makes each plus join text, since two plain character pointers
      // cannot be added.
      EXPECT_TRUE(host::assets::Exists(std::string("textures/") + map + layer + ".png")) << map << layer;
    }
  }
}

}  // namespace
