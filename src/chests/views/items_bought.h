// The "Congratulations!" screens that list what the player has received without opening a chest.
#pragma once

#include <vector>

#include "framework/events/on_load_event.h"
#include "framework/view_kit.h"

class MParticle;
class MSVContent;
class PCommonButton;
class PLoadingCircles;
class Reward;

/// All the items in a grid of four columns. Its "Menu" closes the middle screen, or only itself when another on-load
/// screen lies under it.
class PMSItemsBought final : public AMPrefab<PMSItemsBought>,
                             public IMStackable,
                             public IMPopup,
                             public IMOnLoadPrefab {
 public:
  using AMPrefab::AMPrefab;

  PMSItemsBought& SetSharedData(std::vector<Ref<Reward>> sharedData);
  PMSItemsBought& SetInMainMenu(bool value);
  PMSItemsBought& SetOverdideSorting();
  PMSItemsBought& OverideHolderLayer(int order);

  void Push(const Ref<BaseObject>& sharedData) override;
  void Pop() override { DestroyNew(); }
  bool IsActive() const override { return AMPrefab::IsActive(); }
  PMSItemsBought& Close() override;

  void SetDestroyThisBackButton() override;
  void SetCloseMiddleScreenBackButton() override;

 private:
  void RenderPipeline() override;
  void RenderItem(const Ref<Reward>& reward);
  void BindBack();

  Ref<MImage> background;
  Ref<MText> title;
  Ref<MText> subtitle;
  Ref<MSVContent> content;
  Ref<MParticle> glow;
  Ref<MParticle> fireworks;
  Ref<MParticle> confetti;
  Ref<PCommonButton> back;
  std::vector<Ref<Reward>> rewards;
  bool inMainMenu = false;
  bool onBackDestroy = false;
  bool overrideSorting = false;
};

/// One item, with a spinner until `PlayAfterBuyAnimation`. No command shows it at present.
class PMSItemBought final : public AMPrefab<PMSItemBought>, public IMStackable {
 public:
  using AMPrefab::AMPrefab;

  PMSItemBought& SetSharedData(const Ref<BaseObject>& sharedData);
  void Push(const Ref<BaseObject>& sharedData) override;
  void Pop() override { DestroyNew(); }
  bool IsActive() const override { return AMPrefab::IsActive(); }
  PMSItemBought& PlayAfterBuyAnimation();

 private:
  void RenderPipeline() override;

  Ref<MImage> background;
  Ref<MText> title;
  Ref<MText> subtitle;
  Ref<MCanvas> itemHolder;
  Ref<MImage> icon;
  Ref<MImage> chain;
  Ref<MText> name;
  Ref<MParticle> glow;
  Ref<MParticle> fireworks;
  Ref<MParticle> confetti;
  Ref<PCommonButton> back;
  Ref<Reward> reward;
  Ref<PLoadingCircles> loading;
};
