#include "app/settings/app_settings.h"

#include "app/settings/settings_resolution.h"
#include "host/scene/node.h"
#include "support/engine_test.h"

namespace {

class StoredSettings : public EngineTest {
 protected:
  host::Preferences& store = host::Preferences::Current();
};

TEST_F(StoredSettings, WinOverTheDefaultsAndMusicOffStartsSilent) {
  store.SetString("settings_new_music",
                  R"({"title": "Tunes", "subtitle": "On", "enabled": false, "key": "settings_new_music"})");
  AppSettings::INIT();
  EXPECT_TRUE(host::Mixer::Current().IsPaused());
  EXPECT_EQ(store.GetString("settings_new_music"),
            R"({"title":"Tunes","subtitle":"Off","enabled":false,"key":"settings_new_music"})");
  EXPECT_EQ(AppSettings::vibrationNew->ToString(), "Vibration Off False");
  EXPECT_EQ(AppSettings::notification->ToString(), "Shop Notification On True");
}

TEST_F(StoredSettings, ThatCannotBeReadAreReplacedByTheDefault) {
  for (const char* damaged : {"", "{", "null", "7", "{}", R"({"enabled": "maybe", "key": "k"})"}) {
    store.SetString("k", damaged);
    EXPECT_TRUE(SettingsToggle::Load("Music", true, "k")->enabled) << damaged;
    EXPECT_EQ(store.GetString("k"), R"({"title":"Music","subtitle":"On","enabled":true,"key":"k"})");
  }
}

using OverlayWidth = EngineTest;

TEST_F(OverlayWidth, FollowsTheScreensShapeAndTheCameraTakesItsShapeWhereItIsNotTheDesigns) {
  const std::tuple<Vec2, float, bool> cases[] = {
      {{1080, 1920}, 1080, false}, {{1080, 2160}, 1200, true}, {{1080, 2340}, 1280, true}, {{768, 1024}, 1440, true},
      {{640, 960}, 1080, false},   {{700, 1000}, 1080, false}, {{1024, 768}, 1440, true},  {{900, 2250}, 1080, false}};
  for (const auto& [screen, width, aspectCamera] : cases) {
    host::screen::SetSize(screen);
    host::Node& node = host::Node::Create("Camera");
    host::Camera& camera = node.Add<host::Camera>();
    host::Canvas& canvas = host::Node::Create("Overlay").Add<host::Canvas>();
    node.Add<SettingsResolution>().SetOverlayCanvas(canvas);
    Frames();
    EXPECT_EQ(canvas.ReferenceResolution(), Vec2(width, 1920)) << screen.x << " x " << screen.y;
    EXPECT_EQ(camera.ReferenceSize(), canvas.ReferenceResolution());
    EXPECT_EQ(node.Children().size(), aspectCamera ? 1u : 0u);
    if (aspectCamera) {
      node.Children().front()->Destroy();
      Frames();
      EXPECT_EQ(camera.ReferenceSize(), Vec2(1080, 1920)) << "without it the camera has the design's shape";
    }
    node.Destroy();
  }
}

}  // namespace
