// The base of the views that show a player's record.
#pragma once

#include "domain/player/player.h"
#include "framework/view_kit.h"

template <class T>
class APPlayerView : public AMPrefab<T>, public IMUpdatable {
 public:
  explicit APPlayerView(Ref<MEntity> root) : AMPrefab<T>(std::move(root)) {}

  /// Throws for a record that is no player.
  T& SetSharedData(const Ref<BaseObject>& sharedData) { return this->After(player = sharedData.To<Player>()); }

 protected:
  Ref<Player> player;
};
