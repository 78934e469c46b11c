// The main page's keys: up to four icons and the countdown to the next one.
#pragma once

#include <vector>

#include "framework/view_kit.h"

class Chest;
class Player;
class PTimer;

/// The icon row. It glows for a chest's price and blinks when the keys are short.
class PKeys final : public AMPrefab<PKeys>, public IMUpdatable {
 public:
  using AMPrefab::AMPrefab;

  PKeys& SetSharedData(int value);
  void Update() override;
  PKeys& Glow(int price);
  PKeys& StopGlowing();
  PKeys& PlayNotEnough(const Ref<Chest>& chest);

  const std::vector<Ref<MImage>>& Icons() const { return keys; }

 private:
  void RenderPipeline() override;
  void Populate();

  std::vector<Ref<MImage>> keys;
  int count = 0;
  const int max = 4;
};

class PKeyBar final : public AMPrefab<PKeyBar>, public IMUpdatable {
 public:
  using AMPrefab::AMPrefab;

  PKeyBar& SetSharedData(Ref<Player> value);
  void Update() override;
  void UpdateKeyTimer();
  PKeyBar& KeysGlow(const Ref<Chest>& chest);
  PKeyBar& KeysGlowStop();
  PKeyBar& PlayNotEnough(const Ref<Chest>& chest);

  const Ref<PKeys>& Keys() const { return keys; }

 private:
  void RenderPipeline() override;

  Ref<Player> player;
  Ref<MButton> bg;
  Ref<PKeys> keys;
  Ref<MText> nextKeyIn;
  Ref<PTimer> timer;
};

/// A row of the key prices. Nothing builds it at present.
class PKeyInfoItem final : public AMPrefab<PKeyInfoItem> {
 public:
  using AMPrefab::AMPrefab;

  PKeyInfoItem& SetGold();
  PKeyInfoItem& SetEpic();

 private:
  void RenderPipeline() override;

  Ref<MImage> key;
  Ref<MText> count;
  Ref<MImage> arrow;
  Ref<MImage> chest;
};
