/*
 * Builds the notice under the prefab's root, a blocker and a stone panel with its texts and
 * button, and registers the clip that `Animate` plays.
 */
#include "app/startup/needs_update.h"

#include "framework/widgets/buttons/button_bloop.h"
#include "framework/widgets/popups/blocker.h"

namespace {

constexpr const char* kNotice =
    "New and improved version of <color=#ffff00>Quillmar</color> is available!\nTap <color=#ffff00>Update</color> to "
    "get the latest features and continue your <color=#ffff00>epic adventure</color>.";

}  // namespace

void PNeedsUpdate::RenderPipeline() {
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("blocker");
  bg = MFactory::CreateMImage(root, MSpriteCache::Get("Popup_Stone_Small_1"), "bg", 0, -133, 1)->BlockInput();
  // The texts and the button are children of `bg`, so their positions are relative to the panel.
  title = MFactory::CreateMText(bg, "Important!", "title", 0, 252, 56)->SetColor(255, 255, 0, 255);
  content = MFactory::CreateMText(bg, kNotice, "content", 0, 0, 45);
  ok = New<PButtonBloop>(MFactory::NULL_WORLD(bg))->Render().SetName("OK").SetPosition(0, -235);
  ok->SetTextProperties("Update", -12, 20, 120);
  // Not played here: `Animate` starts it by the path's last part, "itemInfoShow", so both names
  // must change together.
  root->EnableAnimations().Animations().AddPreMadeAnimation("itemInfo/itemInfoShow").PlayAutomatically(false);
}
