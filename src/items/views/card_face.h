// The pieces that the cards of abilities, characters and skins have in common.
#pragma once

#include <string>

#include "host/core/ref.h"

class Item;
class MButton;
class MEntity;
class MParticle;
class MText;
class PCardsBarNew;

/// A collectable card shows its icon at twice the sprite's size; decks and the large card show it as it is.
enum class IconSize { Doubled, Natural };

/// The button of a collectable card, with no command yet.
Ref<MButton> CreateCardIcon(const Ref<MEntity>& root, const Item& item, const std::string& name);
void DrawCardIcon(MButton& icon, const std::string& spriteName);

/// The level number, on the plate that is drawn into every icon.
Ref<MText> CreateCardLevel(const Ref<MEntity>& icon, const Item& item, const std::string& name, IconSize size);
void DrawCardLevel(MText& level, const Item& item, IconSize size);

/// The cards bar below a collectable card.
Ref<PCardsBarNew> CreateCardsBarUnder(const Ref<MEntity>& icon, const Ref<Item>& item);

/// The light around a card that is being upgraded; epic and legendary cards get a grander one.
class UpgradeGlow {
 public:
  /// The folder is one under "particles/", with its slash, or empty.
  void Render(const Ref<MEntity>& card, const std::string& folder);
  /// Has the files of the glows in that folder read on a thread, ahead of the first rendering.
  static void ReadAhead(const std::string& folder);
  MParticle& For(const Item& item) const;

 private:
  Ref<MParticle> upgradeParticleCommon;
  Ref<MParticle> upgradeParticleEpic;
};
