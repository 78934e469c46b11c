#include "host/assets/assets.h"

#include <gmock/gmock.h>

#include "host/assets/sprite.h"
#include "support/logged_errors.h"
#include "support/temp_folder.h"

namespace host {
namespace {

using testing::ElementsAre;

class AssetsTest : public testing::Test {
 protected:
  void AddSprite(const std::string& path, int width, int height) {
    WritePng({width, height, std::vector<Color>(width * height)}, folder.Write("assets/" + path + ".png", ""));
  }

  void Index() { assets::SetFolder(folder.Path() + "/assets"); }

  TempFolder folder;
};

TEST_F(AssetsTest, ASpriteIsFoundInAnyCaseAndKeepsItsOwnNameAndSize) {
  AddSprite("textures/Bar_Fill", 300, 7);
  folder.Write("assets/atlases/bars.json", R"(["textures/bar_fill"])");
  Index();

  const Ref<Sprite> sprite = Sprite::Load("Textures/BAR_fill");
  EXPECT_EQ(sprite->Name(), "Bar_Fill");
  EXPECT_EQ(sprite->Size(), Vec2(300, 7));
  EXPECT_TRUE(Atlas::Load("atlases/bars")->GetSprite("bar_fill") == sprite);
  EXPECT_FALSE(Atlas::Load("atlases/bars")->GetSprite("other"));
}

TEST_F(AssetsTest, NamesThatLeaveTheFolderAreMissingAndOnlyLoadsSaySo) {
  AddSprite("textures/inside", 1, 1);
  const std::string secret = folder.Write("secret.txt", "secret");
  Index();
  const LoggedErrors errors;

  for (const std::string& path : {std::string("../secret.txt"), std::string("textures/../../secret.txt"), secret}) {
    EXPECT_FALSE(assets::Exists(path));
    EXPECT_FALSE(assets::ReadText(path));
  }
  EXPECT_FALSE(Sprite::Exists("textures/none"));
  EXPECT_EQ(errors.Messages().size(), 3);
}

TEST_F(AssetsTest, AFolderListsItsOwnFilesWithNumbersInOrder) {
  for (const char* path : {"Smoke/f10", "Smoke/F2", "Smoke/f1", "Smoke_Big/f0"}) AddSprite(path, 1, 1);
  folder.Write("assets/Smoke/notes.json", "{}");
  Index();

  EXPECT_THAT(assets::List("smoke", ".png"), ElementsAre("f1", "F2", "f10"));
}

}  // namespace
}  // namespace host
