#include "customization/customization_scene.h"

#include <cmath>

#include "app/navigation/menu_pages.h"
#include "customization/commands/content_box_commands.h"
#include "customization/model/presets.h"
#include "customization/views/active_abilities.h"
#include "customization/views/active_skins.h"
#include "customization/views/card_options.h"
#include "customization/views/cb_chooser.h"
#include "customization/views/content_box/content_box.h"
#include "customization/views/gui_player.h"
#include "customization/views/presets/presets_bar.h"
#include "customization/views/static_background.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/effects/animations.h"
#include "framework/entities/camera.h"
#include "framework/entities/scroll_view.h"
#include "framework/view_kit.h"
#include "framework/widgets/popups/yes_no.h"
#include "host/scene/node.h"
#include "host/ui/mask.h"
#include "items/model/ability.h"
#include "items/model/character.h"
#include "items/model/my_abilities.h"
#include "items/model/skin.h"
#include "items/views/cust_stats.h"

namespace {

/// Orders of the page's canvases, from the back: the fighter's mesh 1, then these.
constexpr int kBoxesOrder = 2;
constexpr int kDeckOrder = 3;
constexpr int kPanelsOrder = 4;
constexpr int kYesNoOrder = 5;
constexpr int kOptionsOrder = 10;

/// A box closed by force, and scrolling again, whatever a stopped sequence left.
template <class T>
void Release(const Ref<PContentBox<T>>& box) {
  if (box->IsActive()) box->ForceHide();
  box->ScrollView()->EnableScroll();
}

/// The deck's picture lies over the navigation bar, whose place its bottom band leaves clear. A taller screen shows
/// more below it, and there the panel would end above the bar, which moves to the screen's edge: it is then drawn
/// longer, and cut off where the bar begins.
Ref<MImage> ComposeDeckImage(const Ref<MCanvas>& canvas) {
  constexpr float kScale = 2.02f;
  constexpr Vec2 kAt{-32, -63};
  const float below = MCamera::BelowTheDesign();
  if (below <= 0)
    return MFactory::CreateMImage(canvas, MSpriteCache::Get("Customization_Deck"), "deck", kAt.x, kAt.y, kScale);

  // In the pictures' pixels: the size of "Customization_Deck", the clear band at its foot, and how much longer the
  // panel of "Customization_Deck_Tall" is, which reaches far enough for a screen of 9 by 21.
  constexpr float kWidth = 540;
  constexpr float kHeight = 430;
  constexpr float kFootBand = 48;
  constexpr float kLonger = 150;
  const float top = kAt.y + kHeight * kScale / 2;
  const float bottom = kAt.y - kHeight * kScale / 2 + kFootBand * kScale - below;
  // The clip cuts off only the foot: about the canvas's x, it reaches both sides of the picture, which lies left of
  // that.
  canvas->GetRectTransform().SetSize({2 * (std::abs(kAt.x) + kWidth * kScale / 2), top - bottom});
  canvas->SetPosition(0, (top + bottom) / 2);
  canvas->GetNode().Add<host::RectClip>();
  const float y = kAt.y - kLonger * kScale / 2 - (top + bottom) / 2;
  return MFactory::CreateMImage(canvas, MSpriteCache::Get("Customization_Deck_Tall"), "deck", kAt.x, y, kScale);
}

}  // namespace

void SCustomization::Compose() {
  for (const std::function<void()>& step : ComposeSteps()) step();
}

std::vector<std::function<void()>> SCustomization::ComposeSteps() {
  return {
      [this] {
        Deck = MFactory::NULL_WORLD(root)->OverrideSorting(kBoxesOrder);
        Deck->SetName("Deck").SetPosition(-1088, -463);

        const Ref<PStaticBackground> backdrop = New<PStaticBackground>(MFactory::NULL_WORLD(root))->Render();
        backdrop->ChangeImage(MSpriteCache::Get("Main_BG")).SetPosition(kCustomizationPageX, 0).SetScale(3);

        const Ref<MCanvas> deckImage = MFactory::NULL_WORLD(Deck)->OverrideSorting(kDeckOrder);
        deckImage->SetName("DECK_IMG");
        Background = ComposeDeckImage(deckImage);
        Background->BlockInput();

        GUI_FIGHTER = New<PGUIPlayer>(MFactory::NULL_EMPTY(nullptr));
        GUI_FIGHTER->SetSharedData(MDomainCache::player).Render().SetDefaultPosition().SetName("GUI_PLAYER");

        PCBOptions = New<::PCBOptions>(MFactory::NULL_WORLD(nullptr)->OverrideSorting(kOptionsOrder));
        PCBOptions->SetSharedData(FirstOwnedAbility()).Render().SetName("PCBOptions").Close();

        CustStats = New<PCustStats>(MFactory::NULL_WORLD(root));
        CustStats->Render().SetName("CustStats").SetPosition(kCustomizationPageX, 0);

        PCBChooser = New<::PCBChooser>(MFactory::NULL_WORLD(Deck)->OverrideSorting(kPanelsOrder).AddRaycaster());
        PCBChooser->Render().SetName("ContentBoxes");
      },
      [this] {
        ActiveSkins = New<PActiveSkins>(MFactory::NULL_WORLD(Deck)->OverrideSorting(kPanelsOrder));
        ActiveSkins->SetSharedData(MDomainCache::player->getCharacter())
            .Render()
            .SetName("ActiveSkins")
            .SetPosition(0, 0);

        ActiveAbilities = New<PActiveAbilities>(MFactory::NULL_WORLD(Deck)->OverrideSorting(kPanelsOrder));
        ActiveAbilities->SetSharedData(MDomainCache::player).Render().SetName("ActiveAbilities");

        PresetsNew = New<PPresetsNew>(MFactory::NULL_WORLD(root));
        PresetsNew->SetSharedData(MDomainCache::myPresets)
            .Render()
            .SetName("Presets")
            .SetPosition(-1565, 727)
            .SetScale(0.5f);
        PresetsNew->ResolveAnimation();

        YesNo = New<PYesNo>(MFactory::NULL_WORLD(nullptr)->OverrideSorting(kYesNoOrder).AddRaycaster());
        YesNo->Render().SetName("YES_NO_BOX").SetPosition(kCustomizationPageX, 0).SetNoEvent(nullptr).Hide();
      },
  };
}

Ref<Ability> SCustomization::FirstOwnedAbility() {
  // Not the first slot's first copy: an empty slot would leave nothing to draw.
  const auto copies = MDomainCache::myAbilities->getAllCopies();
  return copies.empty() ? nullptr : copies.front();
}

void SCustomization::AskForCardPicturesAhead() {
  // Only read ahead: what is missing here is left to the cards, which report it as ever.
  const auto ask = [](const Ref<Item>& item) {
    if (item && !item->getIcon().empty()) MSpriteCache::Get(item->getIcon());
  };
  ask(FirstOwnedAbility());
  if (!MDomainCache::player) return;
  if (const Ref<Character>& character = MDomainCache::player->getCharacter()) {
    for (const Ref<Skin>& piece :
         {character->getKimono(), character->getGloves(), character->getFeet(), character->getEquipedBelt()}) {
      ask(piece);
    }
  }
  for (const Ref<Ability>& ability : MDomainCache::player->getAbilities()) ask(ability);
}

void SCustomization::BeforeHide() { GUI_FIGHTER->Hide(); }

void SCustomization::AfterShow() { GUI_FIGHTER->Show(); }

void SCustomization::Update() {
  GUI_FIGHTER->SetSharedData(MDomainCache::player).ReloadFighter();
  ActiveAbilities->SetSharedData(MDomainCache::player).Update();
  PCBChooser->Update();
  CustStats->Update();
}

void SCustomization::PlayAnimation(const std::string& animationName) {
  root->EnableAnimations().Animations().Play(animationName);
}

void SCustomization::UpdateAfterReload() {
  if (!IsBuilt()) return;
  SCustomization& scene = Instance();
  // A refused equip must not stay shown, nor may the panels keep records that the reload replaced.
  scene.PCBOptions->ClickedOnPCBable().TrackIfPressed(false);
  Release(scene.PCBChooser->PCBAbility());
  Release(scene.PCBChooser->PCBSkin());
  Release(scene.PCBChooser->PCBElixir());
  Release(scene.PCBChooser->PCBCharacter());
  Release(scene.PCBChooser->SwapableCharacters());
  Release(scene.ActiveAbilities->SwapBox());
  for (const Ref<PContentBox<Skin>>& box : scene.ActiveSkins->Boxes()) Release(box);

  scene.ActiveAbilities->FullUpdateCB();
  scene.ActiveSkins->FullUpdateCB();
  scene.PCBChooser->FullUpdateCB();

  scene.GUI_FIGHTER->SetSharedData(MDomainCache::player).ReloadFighter();
  scene.GUI_FIGHTER->SetDefaultPosition();
  scene.ActiveAbilities->SetSharedData(MDomainCache::player).ReleaseAfterReload().UpdateBlock();
  scene.ActiveSkins->Rebind();
  scene.PCBChooser->Update();
  scene.PresetsNew->SetSharedData(MDomainCache::myPresets).Update().ResolveAnimation();
}
