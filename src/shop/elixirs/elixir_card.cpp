/*
 * Draws an elixir's card, its info popup and the commands that open, hide and refresh them. Each
 * view takes its elixir first and is rendered after, since the render steps read the elixir's
 * icon, title and count. Show flags on the card are only stored, and take effect at the next
 * render or update. The popup is kept in the shared static objects: the first opening builds it,
 * later ones give it another elixir and update it, and hiding leaves it there for reuse.
 */
#include "shop/elixirs/elixir_card.h"

#include "app/navigation/menu_pages.h"
#include "app/scenes/static_objects.h"
#include "domain/constants/translation_defaults.h"
#include "domain/domain_access.h"
#include "domain/domain_cache.h"
#include "framework/widgets/buttons/button_bloop.h"
#include "framework/widgets/popups/blocker.h"
#include "framework/widgets/texts/text_with_bg.h"
#include "host/scene/node.h"
#include "shop/model/elixir.h"

namespace {

// The popup loads this clip by its path, "itemInfo/itemInfoShow", but plays it by the last part
// alone, so the two strings have to change together.
constexpr const char* kShowClip = "itemInfoShow";

}  // namespace

// The card.

PElixir& PElixir::SetSharedData(const Ref<BaseObject>& sharedData) {
  elixir = sharedData.To<Elixir>();
  return *this;
}

Ref<Item> PElixir::GetSharedData() const { return elixir; }

void PElixir::RenderPipeline() {
  // The icon has to come first, because the count badge and the new marker are both made as its
  // children.
  icon = MFactory::CreateMButton(root, MSpriteCache::Get(elixir->getIcon()), "elixir", nullptr, 0, 0, 1);
  icon->SetSize(512, 512).EnableBloopAndTrackHolding("cardOnSelect");
  RenderAdditionalData();
  RenderNew();
}

PElixir& PElixir::RenderAdditionalData() {
  // Switching the flag off later does not take an existing badge away; it only keeps a missing one
  // from being built.
  if (!showAdditionalData || elixirCount) return *this;
  elixirCount = New<PTextWithBG>(MFactory::NULL_WORLD(icon))->Render().SetName("elixirCount");
  elixirCount->SetBackground(MSpriteCache::Get("Story_blue_Belt")).RemoveMaterial();
  elixirCount->SetText(std::to_string(elixir->getCount()), FontID::WHITE, 90);
  elixirCount->SetPosition(115, -80).SetScale(0.7f);
  return *this;
}

PElixir& PElixir::RenderNew() {
  // The else branch covers both ways to lose the marker: the flag was switched off, or the elixir
  // is no longer new.
  if (showNew && elixir->getIsNew()) {
    if (!newIcon) {
      newIcon = MFactory::CreateMImage(icon, MSpriteCache::Get("Icon_Ad"), "newIcon", -46, 49, 1);
      newIcon->RemoveMaterial();
    }
  } else if (newIcon) {
    newIcon->Destroy();
    // Cleared so that a later update can build a new marker and does not destroy the old one
    // twice.
    newIcon = nullptr;
  }
  return *this;
}

void PElixir::Update() {
  RenderNew();
  RenderAdditionalData();
}

// Like the other methods that reach into the icon, this needs a rendered card.
PElixir& PElixir::RemoveMaterial() { return After(icon->MImage()->RemoveMaterial()); }

PElixir& PElixir::SetScriptedEvent(const Ref<AMScriptableEvent>& scriptedEvent) {
  return After(icon->AddScriptedEvent(scriptedEvent));
}

PElixir& PElixir::DisableIcon() { return After(icon->Disable()); }
Vec2 PElixir::GetWorldPosition() const { return Vec2(icon->GetNode().WorldPosition()); }
float PElixir::GetWorldScale() const { return icon->GetScale().x; }

PElixir& PElixir::ShowAdditionalData(bool value) {
  showAdditionalData = value;
  return *this;
}

PElixir& PElixir::ShowLocked(bool value) {
  showLocked = value;
  return *this;
}

PElixir& PElixir::ShowNew(bool value) {
  showNew = value;
  return *this;
}

PElixir& PElixir::ShowBackground(bool value) {
  showBackground = value;
  return *this;
}

// The popup.

PElixirInfoNew& PElixirInfoNew::SetSharedData(Ref<Elixir> value) {
  elixir = std::move(value);
  return *this;
}

void PElixirInfoNew::RenderPipeline() {
  // The blocker and the close button share this one command. It holds the popup weakly, because
  // the popup owns both widgets and a strong reference would close a circle.
  const auto hide = New<EVENT_ELIXIR_INFO_HIDE>(WeakRef<PElixirInfoNew>(Ref(*this)));
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("blocker");
  blocker->SetScriptedEvent(hide);
  bg = MFactory::CreateMImage(root, MSpriteCache::Get("Popup_Stone_Small_1"), "bg", 0, 0, 1);
  bg->BlockInput();
  // The icon, the texts and the description start out empty, and the Update at the end of this
  // method fills them.
  icon = MFactory::CreateMImage(bg, nullptr, "icon", -273, 0, 1.3f);
  close = New<PButtonBloop>(MFactory::NULL_WORLD(bg)->AddRaycaster())->Render().SetName("CloseBtn");
  close->SetTextProperties("Close", 0, 20, 120).SetScriptedEvent(hide).SetPosition(0, -235);
  name = MFactory::CreateMText(bg, "", "skinName", 0, 252, 56);
  rarity = MFactory::CreateMText(bg, "", "rarity", 0, 196, 45);
  description = MFactory::CreateMImage(bg, nullptr, "desc", 147, 0, 1);
  root->EnableAnimations().Animations().AddPreMadeAnimation("itemInfo/itemInfoShow").PlayAutomatically(false);
  Update();
}

PElixirInfoNew& PElixirInfoNew::Update() {
  icon->SetSprite(MSpriteCache::Get(elixir->getIcon()));
  name->SetText(elixir->getDisplayTitle());
  rarity->SetText(elixir->getRarenessPreview()).SetColor(elixir->getRarityColor(), 255);
  return After(description->SetSprite(MSpriteCache::Get(elixir->getElixirDescImg())));
}

PElixirInfoNew& PElixirInfoNew::Animate() { return After(root->Animations().Play(kShowClip)); }

PElixirInfo& PElixirInfo::SetSharedData(const Ref<BaseObject>& sharedData) {
  elixir = sharedData.To<Elixir>();
  return *this;
}

void PElixirInfo::RenderPipeline() {
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(root);
  itemBorderAndName = New<PTextWithBG>(canvas)->Render().SetName("NameAndBorder").SetPosition(310, 500);
  itemBorderAndName->SetBackground(nullptr).SetText(elixir->getDisplayTitle(), FontID::WHITE, 100);
  itemBorderAndName->SetTextPosition(-98, 17);
  description = MFactory::CreateMText(canvas, TranslationDefaults::lblCount + std::to_string(elixir->getCount()),
                                      "elixirCount", -190, -111, 70);
  description->SetFont(FontID::YELLOW).SetAlignment(Anchor::MiddleRight);
}

// The commands.

void EVENT_ELIXIR_INFO_OPEN::ScriptedEvent() {
  SStaticObjects& statics = SStaticObjects::Instance();
  if (statics.ElixirInfo) {
    // The new elixir has to be set before Update, which copies its pictures and texts into the
    // existing widgets.
    statics.ElixirInfo->SetSharedData(elixir).Update().Show().Animate();
    return;
  }
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(nullptr)->OverrideSorting(5).AddRaycaster();
  // No separate Update is needed here, since rendering ends with one. That is also why the elixir
  // is set before Render.
  statics.ElixirInfo = New<PElixirInfoNew>(canvas)->SetSharedData(elixir).Render().SetName("PElixirInfo");
  statics.ElixirInfo->SetPosition(kCustomizationPageX, 0).Animate();
}

void EVENT_ELIXIR_INFO_HIDE::ScriptedEvent() {
  // If the popup is already gone, the weak reference locks to nothing and the command has no
  // effect.
  if (const Ref<PElixirInfoNew> popup = elixirInfo.Lock()) popup->Hide();
}

void EVENT_ELIXIR_REFRESH::ScriptedEvent() {
  // This replaces the whole box, so code that kept a reference to the earlier one does not see the
  // new contents.
  MDomainCache::allElixirs = MDomainAccess::Instance().getElixirsContentBox(MDomainCache::myElixirs);
}
