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

TEST_F(OverlayWidth, FollowsTheScreensShape) {
  const std::pair<Vec2, float> cases[] = {{{1080, 1920}, 1080}, {{1080, 2160}, 1200}, {{1080, 2340}, 1280},
                                          {{768, 1024}, 1440},  {{640, 960}, 1080},   {{1024, 768}, 1440}};
  for (const auto& [screen, width] : cases) {
    host::screen::SetSize(screen);
    host::Node& node = host::Node::Create("Overlay");
    host::Canvas& canvas = node.Add<host::Canvas>();
    node.Add<SettingsResolution>().SetOverlayCanvas(canvas);
    Frames();
    EXPECT_EQ(canvas.ReferenceResolution(), Vec2(width, 1920));
  }
}

}  // namespace
