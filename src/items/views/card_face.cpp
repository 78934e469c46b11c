/*
 * Makes the icon, level number, cards bar and upgrade glow that different cards share, and redraws
 * the icon and level in place. CreateCardLevel fills its text through DrawCardLevel, so the first
 * drawing and later ones follow the same rules. UpgradeGlow must be rendered before For is asked,
 * as For hands out one of the two particles made there.
 */
#include "items/views/card_face.h"

#include "customization/views/cards_bar.h"
#include "domain/items/item.h"
#include "framework/effects/particle.h"
#include "framework/view_kit.h"

namespace {

constexpr float kCardSize = 512;
constexpr const char* kCommonGlow = "Card_Common_Glow";
constexpr const char* kEpicGlow = "Card_Epic_Glow";

}  // namespace

Ref<MButton> CreateCardIcon(const Ref<MEntity>& root, const Item& item, const std::string& name) {
  const Ref<MButton> icon = MFactory::CreateMButton(root, MSpriteCache::Get(item.getIcon()), name, nullptr, 0, 0, 1);
  return icon->SetSize(kCardSize, kCardSize).EnableBloopAndTrackHolding("cardOnSelect");
}

// The size is given again with the sprite, so a new picture keeps the 512 by 512 of CreateCardIcon
// whatever its own size.
void DrawCardIcon(MButton& icon, const std::string& spriteName) {
  icon.MImage()->SetSprite(MSpriteCache::Get(spriteName), kCardSize, kCardSize);
}

Ref<MText> CreateCardLevel(const Ref<MEntity>& icon, const Item& item, const std::string& name, IconSize size) {
  const Ref<MText> level = MFactory::CreateMText(icon, "", name, 0, 0, size == IconSize::Doubled ? 50 : 25);
  DrawCardLevel(*level, item, size);
  return level;
}

// The height of the plate comes from the item, so text, colour and position are set together. A
// doubled icon has the number at x 145, a natural one at 73, about half, just as the font goes
// from 50 to 25.
void DrawCardLevel(MText& level, const Item& item, IconSize size) {
  const Vec2 plate =
      size == IconSize::Doubled ? Vec2(145, item.getLvlYPosition()) : Vec2(73, item.getLvlYPositionWhenScaled());
  level.SetText(item.getLevel()).SetColor(item.getLvlColor(), 255).SetPosition(plate, 0);
}

Ref<PCardsBarNew> CreateCardsBarUnder(const Ref<MEntity>& icon, const Ref<Item>& item) {
  const Ref<PCardsBarNew> bar = New<PCardsBarNew>(MFactory::NULL_WORLD(icon))->SetSharedData(item).Render();
  return bar->SetName("CardsBar").SetPosition(0, -275).SetScale(0.75f).RemoveMaterial();
}

void UpgradeGlow::Render(const Ref<MEntity>& card, const std::string& folder) {
  upgradeParticleCommon = MParticle::Create(card, folder + kCommonGlow, true, false, 0, 0);
  upgradeParticleEpic = MParticle::Create(card, folder + kEpicGlow, true, false, 0, 0);
}

void UpgradeGlow::ReadAhead(const std::string& folder) {
  // Both names live in locals so that the pointers in the list stay valid during the call.
  const std::string common = folder + kCommonGlow;
  const std::string epic = folder + kEpicGlow;
  MParticle::ReadAhead({common.c_str(), epic.c_str()});
}

// Whatever is neither common nor rare gets the epic glow.
MParticle& UpgradeGlow::For(const Item& item) const {
  return item.isCommon() || item.isRare() ? *upgradeParticleCommon : *upgradeParticleEpic;
}
