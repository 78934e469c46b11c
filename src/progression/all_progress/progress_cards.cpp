/*
 * Builds a popup with four rarity counts above a grid of item cards, then refills both from the
 * belt's items. Widgets are made once, in RenderPipeline, which ends with Update, so SetSharedData
 * must come before Render. Later openings set new data and call Update, which rebinds the cards
 * that exist. Animate needs a rendered popup, as its clip is registered there.
 */
#include "progression/all_progress/progress_cards.h"

#include "customization/commands/card_info_commands.h"
#include "customization/model/set.h"
#include "customization/views/dummy_section.h"
#include "domain/constants/sprite_names.h"
#include "domain/items/item.h"
#include "framework/entities/camera.h"
#include "framework/entities/scroll_view.h"
#include "framework/widgets/popups/blocker.h"
#include "framework/widgets/popups/popup_commands.h"

void PSimpleCard::RenderPipeline() {
  icon = MFactory::CreateMButton(root, nullptr, "", nullptr, 0, 0, 1)->EnableBloopAndTrackHolding("cardOnSelect");
  Update();
}

PSimpleCard& PSimpleCard::Update() {
  icon->SetName(item->getName()).AddScriptedEvent(New<EVENT_BATTLE_DECK_CARD_SHOW_INFO>(item, /*preview=*/true));
  // Both branches set the grey state, because UpdateCards reuses a card for another item: one that
  // was grey for a locked item must get its colours back for an unlocked one.
  MImage& picture = icon->MImage()->SetSprite(MSpriteCache::Get(item->getIcon()));
  return After(item->isLocked() ? picture.SetGrayscale() : picture.SetGrayscaleOff());
}

void PAllProgressCards::RenderPipeline() {
  const auto closePopup = New<EVENT_POPUP_CLOSE>(*this);
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("blocker").SetScriptedEvent(closePopup);
  // The counts have no panel, so the texts of the screen beneath must not show through.
  blocker->SetDarkness(245);

  // A taller screen shows more above the list, which would be cut off short of its top edge: there it reaches up by
  // as much, and the list keeps to that edge.
  const float above = MCamera::BelowTheDesign();
  // The centre moves up by half of what the height gains, so the bottom edge stays put. With
  // `above` at 100 the centre is -232 and the height 2524: the bottom remains at -1494 and the top
  // rises from 930 to 1030.
  scrollView = MFactory::CreateMScrollView(root, MSpriteCache::Get(sprite_names::DEFAULT_SPRITE), "scrollView",
                                           Layout::VERTICAL, 0, -282 + above / 2, 1);
  scrollView->SetSize(1080, 2424 + above).Container()->Disable();
  const Ref<MSVContent> list = scrollView->Content()->SetVerticalLayoutParams(Anchor::MiddleCenter, 10);
  // The rarity lines hang on this section's background, so it must exist before them, and they
  // scroll along with the cards.
  topOffset = New<PCBDummySectionFix>(list)->Render().SetLayoutHeight(400);
  content = MFactory::NULL_WORLD(list)->AddRaycaster().SetName("Content").AddGridLayoutHorizontal();
  content->SetCellSize(256, 256).SetSpacing(0);
  bottomOffset = New<PCBDummySectionFix>(list)->Render().SetLayoutHeight(650);

  commonCount = RenderRarityLine(Rareness::COMMON, "common", 166);
  rareCount = RenderRarityLine(Rareness::RARE, "rare", 90);
  epicCount = RenderRarityLine(Rareness::EPIC, "epic", 4);
  legendaryCount = RenderRarityLine(Rareness::LEGENDARY, "legendary", -78);

  close = MFactory::CreateCloseBar(root, closePopup);
  closeTxt = MFactory::CreateMText(close, "Close", "closeTxt", 0, 11, 70);

  root->EnableAnimations().Animations().AddPreMadeAnimation("itemInfo/itemInfoShow").PlayAutomatically(false);
  Update();
}

Ref<MText> PAllProgressCards::RenderRarityLine(Rareness rareness, const std::string& name, float posY) {
  const Color color = RarenessColor(rareness);
  const Ref<MText> line =
      MFactory::CreateMText(topOffset->Background(), RarenessLabel(rareness), name + "Txt", -85, posY, 50);
  line->SetAlignment(Anchor::MiddleLeft).SetColor(color);
  // The count is a child of its label, so 157 is measured from the label. It stays blank until
  // UpdateCount fills it.
  return MFactory::CreateMText(line, "", name + "Count", 157, 0, 50)->SetAlignment(Anchor::MiddleRight).SetColor(color);
}

PAllProgressCards& PAllProgressCards::Update() {
  UpdateCount(*commonCount, Rareness::COMMON);
  UpdateCount(*rareCount, Rareness::RARE);
  UpdateCount(*epicCount, Rareness::EPIC);
  UpdateCount(*legendaryCount, Rareness::LEGENDARY);
  UpdateCards();
  return *this;
}

void PAllProgressCards::UpdateCount(MText& count, Rareness rareness) const {
  const BeltItems::Tally tally = items.Count(rareness);
  count.SetText(CountText(tally.unlocked, tally.size));
}

// Matches the number of cards to the list before binding. Going from 12 items to 9 destroys the
// last three cards and rebinds the rest; going from 9 to 12 rebinds nine and renders three new
// ones.
void PAllProgressCards::UpdateCards() {
  const std::vector<Ref<Item>> shown = items.List();
  for (; cards.size() > shown.size(); cards.pop_back()) cards.back()->DestroyNew();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (i < cards.size()) {
      cards[i]->SetSharedData(shown[i]).Update();
    } else {
      cards.push_back(New<PSimpleCard>(MFactory::NULL_RECT(content))->SetSharedData(shown[i]).Render());
    }
  }
}

PAllProgressCards& PAllProgressCards::Animate() { return After(root->Animations().Play("itemInfoShow")); }
