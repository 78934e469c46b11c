// What the server offers the player at the current belt.
#pragma once

#include <string>

#include "shop/model/shop_sections.h"

class Shop final : public BaseObject {
 public:
  Shop() = default;
  /// Without daily items or a special offer until `setDynamicItems`.
  Shop(const std::string& belt, Ref<ShopSectionChests> chests, Ref<ShopSectionDiamonds> diamonds,
       Ref<ShopSectionParticles> particles);

  std::string ToString() const;

  /// A white belt cannot shop yet.
  bool isLocked() const;
  Ref<ShopSectionChests> getChests() const { return chests; }
  Ref<ShopSectionDiamonds> getDiamonds() const { return diamonds; }
  Ref<ShopSectionParticles> getParticles() const { return particles; }
  Ref<ShopSectionItems> getItems() const { return items; }
  /// May be empty.
  Ref<ShopSectionSpecialOffer> getSpecialOffer() const { return specialOffer; }

  bool itemsShouldReload() const { return items->shouldReload(); }
  bool offerShouldReload() const { return specialOffer->shouldReload(); }
  void changeItems(ShopRewardList newItems) { items->swapItems(std::move(newItems)); }
  void changeOffer(RewardList rewards, std::string title);
  void setDynamicItems(Ref<ShopSectionItems> newItems, Ref<ShopSectionSpecialOffer> newSpecialOffer);

  Shop& buyItem(std::string_view itemId);
  Shop& buySpecialOffer();

  /// The free daily items that are still to be taken.
  int getNumberOfFree() const;
  /// The smallest pack that covers a cost, if any does.
  Ref<ShopReward> getNearestDiamondOffer(int diamondCost) const;

 private:
  void Describe(Fields& fields) override;

  std::string belt;
  Ref<ShopSectionChests> chests;
  Ref<ShopSectionDiamonds> diamonds;
  Ref<ShopSectionParticles> particles;
  Ref<ShopSectionItems> items;
  Ref<ShopSectionSpecialOffer> specialOffer;
};
