// The behaviours that turn contacts into hits, blocks and fouls.
#pragma once

#include <string_view>

#include "host/scene/behaviour.h"

class Ability;
class PPlayer;

/// Listens on a box for one of the two fighters.
class FighterCollider : public host::Behaviour {
 public:
  /// The last binding holds.
  void Initialize(const Ref<PPlayer>& owner, const Ref<PPlayer>& other);

 protected:
  bool isInitialized = false;
  WeakRef<PPlayer> player;
  WeakRef<PPlayer> opponent;
};

/// A place where `opponent` can hit `player`.
class HitCollider : public FighterCollider {
 public:
  /// The two halves of a hit that lands: both fighters are stopped, then it is scored.
  void ResolveCollision();
  void AfterCollision();

 protected:
  virtual bool Accepts(std::string_view limbBox) const = 0;
  virtual void PlayHitEffect() = 0;
  virtual void PlayReaction() = 0;

 private:
  void OnTriggerEnter(host::Node& other) final;
  void ScoreHit(const Ref<Ability>& ability);
  /// Holds the points of a combination back until it is over, in case its second hit is avoided.
  Routine iCheckIfAvoidedOne(Ref<Ability> ability);
};

/// Hit by the left fist and by either foot.
class HeadCollider final : public HitCollider {
 private:
  bool Accepts(std::string_view limbBox) const override;
  void PlayHitEffect() override;
  void PlayReaction() override;
};

/// Hit by the right fist and the right foot.
class BodyCollider final : public HitCollider {
 private:
  bool Accepts(std::string_view limbBox) const override;
  void PlayHitEffect() override;
  void PlayReaction() override;
};

/// The edge of the stage behind `player`, which costs him a point.
class EdgeCollider final : public FighterCollider {
 private:
  void OnTriggerEnter(host::Node& other) override;
};
