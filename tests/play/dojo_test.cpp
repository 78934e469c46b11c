#include "customization/customization_scene.h"
#include "framework/entities/camera.h"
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
  game->Tap("ContentBoxes/abilityCB");
  game->Seconds(1);
  game->Tap("ActiveSkins/Kimono");
  game->Seconds(0.5f);
  Shot("dojo_options_kimono");
  game->Tap("ActiveAbilities/abTwo");
  game->Seconds(0.5f);
  Shot("dojo_options_move");
  game->Tap("ChooseMainMenu/action");
  game->Seconds(1.5f);
  EXPECT_EQ(MCamera::Main()->GetPosition().x, 0);
}

}  // namespace
