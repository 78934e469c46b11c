// The newcomer's name, written into the last comic before the first fight.
#pragma once

#include "framework/view_kit.h"

class PComicPreFight final : public AMPrefab<PComicPreFight> {
 public:
  using AMPrefab::AMPrefab;

  /// Fades in the name that is stored now.
  PComicPreFight& ShowUsername();

 private:
  void RenderPipeline() override;

  Ref<MText> username;
};
