/*
 * Turns ability ids into icons and shows them in a warning that the blocker or the button closes.
 * The ids are resolved when the data is set, and `Update` then fits the images to the icons.
 * Rendering calls `Update` itself, so the data should be set before it; later changes need a call
 * of their own.
 */
#include "fight/presentation/challenges/hit_with_popup.h"

#include "customization/model/set_sections.h"
#include "domain/domain_cache.h"
#include "framework/entities/scroll_content.h"
#include "framework/view_kit.h"
#include "framework/widgets/buttons/button_bloop.h"
#include "framework/widgets/popups/blocker.h"
#include "framework/widgets/popups/popup_commands.h"
#include "host/ui/rect_transform.h"
#include "items/model/ability.h"

PChallengeHitWithPopup& PChallengeHitWithPopup::SetSharedData(const std::vector<std::string>& requieredAbIds) {
  icons.clear();
  for (const std::string& id : requieredAbIds) {
    // The catalogue is searched for the id with "-0" added. An id that is not found takes up no
    // slot.
    const Ref<Ability> ability = MDomainCache::allAbilities->findItem(id + "-0");
    if (ability && icons.size() < kSlots) icons.push_back(ability->getIcon());
  }
  return *this;
}

void PChallengeHitWithPopup::RenderPipeline() {
  const auto close = New<EVENT_POPUP_CLOSE>(*this);
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("blocker").SetScriptedEvent(close);
  bg = MFactory::CreateMImage(root, MSpriteCache::Get("Popup_Stone_Small_1"), "bg", 0, 0, 1)->BlockInput();
  imgHolder = MFactory::CreateMSVContent(bg, "images", Layout::GRID, true, -320, -35);
  // The icons are centred in a row of four that begins there.
  imgHolder->GetRectTransform().SetPivot({0, 0.5f});
  // The width is four cells of 256 less three overlaps of 23: 1024 - 69 = 955. Scaled by 0.68 that
  // is about 649, so a row that starts at -320 ends near 329 and looks centred.
  imgHolder->GetRectTransform().SetSize({955, 256});
  imgHolder->SetGridColumnCount(4).SetGridLayoutParams(256, 256, -23, -23, Anchor::MiddleCenter).SetScale(0.68f);
  title = MFactory::CreateMText(bg, "Warning!", "title", 0, 252, 56)->SetColor(255, 0, 0, 255);
  content = MFactory::CreateMText(
      bg, "You don't have <color=#ffff00>required abilities equipped</color> to complete this challenge", "content", 0,
      135, 45);
  // The images are made inside `imgHolder`, so the grid has to exist by now.
  Update();
  ok = New<PButtonBloop>(MFactory::NULL_WORLD(bg))->Render().SetTextProperties("Close", -12, 20, 120);
  ok->SetName("Close").SetPosition(0, -235).SetScriptedEvent(close);
  root->EnableAnimations().Animations().AddPreMadeAnimation("itemInfo/itemInfoShow").PlayAutomatically(false);
}

PChallengeHitWithPopup& PChallengeHitWithPopup::Update() {
  // Images are reused, not destroyed. After three icons, a call with one keeps the first image and
  // disables the other two.
  for (std::size_t slot = 0; slot < kSlots; ++slot) {
    Ref<MImage>& image = images[slot];
    if (slot < icons.size()) {
      if (!image) image = MFactory::CreateMImage(imgHolder, nullptr, "ab", 0, 0, 1);
      image->SetSprite(MSpriteCache::Get(icons[slot])).Enable();
    } else if (image) {
      image->Disable();
    }
  }
  return *this;
}

PChallengeHitWithPopup& PChallengeHitWithPopup::Animate() { return After(root->Animations().Play("itemInfoShow")); }
