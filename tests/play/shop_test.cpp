// The shop played through taps alone: its page, its purchases and its redeem codes.
#include <gmock/gmock.h>

#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "play/game_test.h"

namespace {

class ShopScenario : public GameTest {
 protected:
  void OpenShop(const std::string& belt) {
    StartAtMainMenu(belt);
    game->Tap("ChooseShop/action");
    game->Seconds(1.5f);
  }
};

TEST_F(ShopScenario, ShowsItsWholePage) {
  OpenShop("orange");
  Shot("shop_top");
  if (std::getenv("QUILLMAR_TREE")) std::cout << game->Tree().Dump() << "\n";
}

}  // namespace
