#include "shop/commands/currency_commands.h"

#include "shop/views/currency_effects.h"

Routine PIPELINE_CURRENCY_BURST::iPipeline() {
  if (currencySpawner) {
    currencySpawner->Show();
  } else {
    currencySpawner = New<PCurrencySpawner>(MFactory::NULL_OVERLAY(nullptr))->SetSharedData(amount).Render();
    currencySpawner->SetName("CurrencySpawner");
  }
  currencySpawner->Burst();
  co_await NextFrame();
}
