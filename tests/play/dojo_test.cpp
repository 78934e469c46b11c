#include "customization/customization_scene.h"
#include "play/game_test.h"

namespace {

class Dojo : public GameTest {
 protected:
  void OpenDojo() {
    StartAtMainMenu();
    game->Tap("ChooseCust/action");
    game->Seconds(1.5f);
  }
};

TEST_F(Dojo, Looks) {
  OpenDojo();
  Shot("dojo");
  game->Tap("ContentBoxes/abilityCB");
  game->Seconds(1);
  Shot("dojo_abilities");
}

}  // namespace
