/*
 * Shows rewards the player has received, on a full-screen background with confetti, a glow and
 * fireworks. The list screen draws a whole vector of rewards in a grid, while the single screen
 * draws one and keeps its way out hidden behind a spinner until PlayAfterBuyAnimation. Both are
 * rendered and placed by Push, but the list must get its rewards from SetSharedData beforehand,
 * whereas the single screen takes its reward from Push itself.
 */
#include "chests/views/items_bought.h"

#include "chests/model/reward.h"
#include "domain/constants/translation_defaults.h"
#include "framework/effects/particle.h"
#include "framework/entities/scroll_content.h"
#include "framework/widgets/bars/loading_circles.h"
#include "framework/widgets/buttons/common_button.h"
#include "framework/widgets/popups/middle_screen_commands.h"
#include "framework/widgets/popups/popup_commands.h"
#include "host/ui/label.h"
#include "items/model/ability.h"
#include "items/views/ability_view.h"

namespace {

/// The screen lands on the shop page a little short of the shop's own x.
constexpr float kShopSideX = 1152;

// A single item needs no number: counts of 1 or less give an empty text, and 5 gives "+5".
std::string CountText(const Reward& reward) {
  return reward.getCount() > 1 ? "+" + std::to_string(reward.getCount()) : "";
}

// The three references are the caller's members, filled here so that the screen holds on to its
// particles.
void SpawnCelebration(const Ref<MEntity>& root, Ref<MParticle>& confetti, Ref<MParticle>& glow,
                      Ref<MParticle>& fireworks) {
  confetti = MParticle::Create(root, "shop/Confetti_02", true, true, -391, -755);
  glow = MParticle::Create(root, "shop/Sun_Shines_02", true, true, 0, 0);
  fireworks = MParticle::Create(root, "shop/Firework_02", true, true, -42, 168);
}

}  // namespace

PMSItemsBought& PMSItemsBought::SetSharedData(std::vector<Ref<Reward>> sharedData) {
  rewards = std::move(sharedData);
  return *this;
}

PMSItemsBought& PMSItemsBought::SetInMainMenu(bool value) {
  inMainMenu = value;
  return *this;
}

// Read by RenderItem while the items are made, so it has an effect only if called before Render.
PMSItemsBought& PMSItemsBought::SetOverdideSorting() {
  overrideSorting = true;
  return *this;
}

// The other way round from SetOverdideSorting: the grid must already exist, so this may be called
// only after Render.
PMSItemsBought& PMSItemsBought::OverideHolderLayer(int order) { return After(content->OverrideSorting(order)); }

void PMSItemsBought::RenderPipeline() {
  background = MFactory::CreateMImage(root, MSpriteCache::Get("Main_BG"), "background", 0, 0, 1)->BlockInput();
  // Spread over the whole screen, as one picture at its own size covers only the middle of it.
  background->FillScreen();
  title = MFactory::CreateMText(root, TranslationDefaults::lblCongratulations, "title", 0, 604, 130)
              ->SetFont(FontID::YELLOW);
  // One line, wider than a label's box at this size.
  title->GetLabel().SetWraps(false);
  subtitle = MFactory::CreateMText(root, TranslationDefaults::lblItemsUnlocked, "subtitle", 0, 519, 70);
  content = MFactory::CreateMSVContent(root, "holder", Layout::GRID, true, 0, -80);
  // Four columns, so six rewards make a full row and a second row of two.
  content->SetGridLayoutParams(256, 256, 10, 0, Anchor::MiddleCenter).SetGridColumnCount(4);
  for (const Ref<Reward>& reward : rewards) {
    // An empty reference is skipped before anything is made for it, so it leaves no gap in the
    // grid.
    if (reward) RenderItem(reward);
  }
  SpawnCelebration(root, confetti, glow, fireworks);
  back = New<PCommonButton>(MFactory::NULL_WORLD(root)->AddRaycaster())->Render();
  back->SetText(TranslationDefaults::lblMenu).SetName("Back").SetPosition(0, -766);
  // Applies a choice made before rendering, when there was no button yet to bind.
  BindBack();
  root->EnableAnimations().Animations().AddPreMadeAnimation("shop/afterBuy").Play("afterBuy");
}

// Ability cards and ability bases are drawn by PAbility from an Ability made of the reward. Others
// show their icon with a chain over it, or only the two texts when the icon's name is empty.
void PMSItemsBought::RenderItem(const Ref<Reward>& reward) {
  const Ref<MCanvas> item = MFactory::NULL_WORLD(content)->SetName("Item").SetPosition(0, -112);
  if (overrideSorting) item->OverrideSorting(1);
  item->EnableAnimations().Animations().AddPreMadeAnimation("shop/itemBought").Play("itemBought");
  if (reward->isAbilityCard() || reward->isAbilityBase()) {
    New<PAbility>(MFactory::NULL_WORLD(item))->SetSharedData(New<Ability>(reward)).Render();
  } else if (!reward->getIcon().empty()) {
    const Ref<MImage> picture = MFactory::CreateMImage(item, MSpriteCache::Get(reward->getIcon()), "icon", 0, 0, 1);
    MFactory::CreateMImage(picture, MSpriteCache::Get("Locked_Ability_Common_Rare"), "chain", 0, 0, 0.81f);
  }
  MFactory::CreateMText(item, reward->getDisplayTitle(), "name", 0, 193, 60);
  MFactory::CreateMText(item, CountText(*reward), "name", 0, -170, 60);
}

// Called at rendering and whenever the choice changes. Before rendering there is no button, so it
// returns and the flag alone remembers the choice.
void PMSItemsBought::BindBack() {
  if (!back) return;
  if (onBackDestroy) {
    back->SetScriptedEvent(New<EVENT_POPUP_CLOSE>(*this));
  } else {
    back->SetScriptedEvent(New<EVENT_MIDDLESCREEN_CLOSE>(*this, nullptr));
  }
}

// The argument is ignored; the rewards and the inMainMenu flag must be set earlier. The flag picks
// the place: x is 0 in the main menu and 1152 beside the shop.
void PMSItemsBought::Push(const Ref<BaseObject>& /*sharedData*/) {
  Render().SetName("ItemBoughtMiddleScreen").SetPosition(inMainMenu ? 0 : kShopSideX, 0);
}

PMSItemsBought& PMSItemsBought::Close() {
  DestroyNew();
  return *this;
}

// May be called before or after Render: the flag is kept for the first case, and the button is
// bound again at once for the second.
void PMSItemsBought::SetDestroyThisBackButton() {
  onBackDestroy = true;
  BindBack();
}

void PMSItemsBought::SetCloseMiddleScreenBackButton() {
  onBackDestroy = false;
  BindBack();
}

PMSItemBought& PMSItemBought::SetSharedData(const Ref<BaseObject>& sharedData) {
  // RenderPipeline uses the reward without a null check, so the object passed in must really be a
  // Reward.
  reward = sharedData.To<Reward>();
  return *this;
}

void PMSItemBought::RenderPipeline() {
  background = MFactory::CreateMImage(root, MSpriteCache::Get("Main_BG"), "background", 0, 0, 1)->BlockInput();
  // Spread over the whole screen, as one picture at its own size covers only the middle of it.
  background->FillScreen();
  title = MFactory::CreateMText(root, TranslationDefaults::lblCongratulations, "title", 0, 604, 130)
              ->SetFont(FontID::YELLOW);
  title->GetLabel().SetWraps(false);
  subtitle = MFactory::CreateMText(root, TranslationDefaults::lblItemUnlocked, "subtitle", 0, 519, 70);
  itemHolder = MFactory::NULL_WORLD(root)->OverrideSorting(1).SetName("Item").SetPosition(0, -112);
  itemHolder->EnableAnimations().Animations().AddPreMadeAnimation("shop/itemBought").Play("itemBought");
  // Without an icon name both icon and chain stay null, and only the name and the count are shown.
  if (!reward->getIcon().empty()) {
    icon = MFactory::CreateMImage(itemHolder, MSpriteCache::Get(reward->getIcon()), "icon", 0, 0, 1.8f);
    chain = MFactory::CreateMImage(icon, MSpriteCache::Get("Locked_Ability_Common_Rare"), "chain", 0, 0, 0.81f);
  }
  MFactory::CreateMText(itemHolder, CountText(*reward), "name", 0, -290, 100);
  name = MFactory::CreateMText(itemHolder, reward->getDisplayTitle(), "name", 0, 312, 110);
  SpawnCelebration(root, confetti, glow, fireworks);
  back = New<PCommonButton>(MFactory::NULL_WORLD(root)->AddRaycaster())->Render();
  back->SetText(TranslationDefaults::lblMenu).SetScriptedEvent(New<EVENT_MIDDLESCREEN_CLOSE>(*this, nullptr));
  // Hidden at first, so the player cannot leave by it while the spinner runs; the "afterBuy" clip
  // is likewise added without playing.
  back->SetName("Back").SetPosition(0, -766).Hide();
  root->EnableAnimations().Animations().AddPreMadeAnimation("shop/afterBuy").PlayAutomatically(false);
  loading = New<PLoadingCircles>(MFactory::NULL_WORLD(root))->Render().SetName("Loading").Animate();
  loading->SetPosition(470, -866);
}

// Takes the reward from its argument, unlike the list screen, and is placed on the shop's side in
// every case.
void PMSItemBought::Push(const Ref<BaseObject>& sharedData) {
  SetSharedData(sharedData).Render().SetName("ItemBoughtMiddleScreen").SetPosition(kShopSideX, 0);
}

// Ends the waiting state. The button, the spinner and the clip are made by RenderPipeline, so Push
// or Render must come first.
PMSItemBought& PMSItemBought::PlayAfterBuyAnimation() {
  back->Show();
  loading->Hide();
  return After(root->Animations().Play("afterBuy"));
}
