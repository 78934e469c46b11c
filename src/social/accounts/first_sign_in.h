// The step of the first run that follows the terms.
#pragma once

#include <string>

#include "framework/events/scriptable_pipeline.h"

class PAccountRecover;

/// Signs in to game services. A newcomer goes on to the tutorial; one who has an account already is offered it back.
class PIPELINE_GAME_SERVICES_CONNECT_ONSTART final : public AMScriptablePipeline {
 private:
  Routine iPipeline() override;
  void ContinueAsNewPlayer();

  std::string username;

  static inline Ref<PAccountRecover> accountRecover;
};
