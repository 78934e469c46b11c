/*
 * Shows one country as an unseen button that carries its name and flag. The country must be bound
 * before rendering, since building ends with an `Update` that reads it. One clip serves both
 * changes of look: `OnDeselect` plays it forwards and `OnSelect` backwards, while `SetFirstState`
 * sets the selected look directly.
 */
#include "social/identity/country_row.h"

#include "social/model/country.h"

PCountryNew& PCountryNew::SetSharedData(const Ref<BaseObject>& sharedData) {
  return After(countryRegion = sharedData.To<CountryRegion>());
}

void PCountryNew::RenderPipeline() {
  action = MFactory::CreateMButton(root, nullptr, "bgAction", nullptr, 0, 0, 1);
  action->MImage()->RemoveMaterial().SetAlpha(0).AddLayoutElement(false).SetLayoutElementMinSize(520, 120);
  action->EnableAnimations().Animations().AddPreMadeAnimation("country/countryFocus").PlayAutomatically(false);

  name = MFactory::CreateMText(action, "", "name", 255, 3, 73)->SetAlignment(Anchor::MiddleLeft);
  // A row is built unselected, with a dimmed, slightly smaller name and a flag at alpha 0.
  name->SetFont(FontID::ETCHED).RemoveMaterial().SetScale(0.915f).SetColor(255, 255, 182, 164);
  flag = MFactory::CreateMImage(action, nullptr, "flag", -177, -10, 1.6f)->RemoveMaterial().SetAlpha(0);
  // The name and flag were created empty; this fills them, and can run again after another country
  // is bound.
  Update();
}

PCountryNew& PCountryNew::Update() {
  name->SetText(countryRegion->getName()).SetLimit(13);
  return After(flag->SetSprite(MSpriteCache::Get("flags/" + countryRegion->getIcon())));
}

PCountryNew& PCountryNew::AddScriptedEvent(Ref<AMScriptableEvent> scriptableEvent) {
  return After(action->AddScriptedEvent(std::move(scriptableEvent)));
}

PCountryNew& PCountryNew::SetFirstState() {
  name->SetColor(255, 255, 182, 255).SetPosition(288, 3).SetScale(1);
  flag->SetAlpha(255);
  return ShowFlag();
}

PCountryNew& PCountryNew::OnSelect() { return After(action->Animations().Reverse("countryFocus")); }

PCountryNew& PCountryNew::OnDeselect() { return After(action->Animations().Play("countryFocus")); }

PCountryNew& PCountryNew::ShowFlag() {
  flag->Enable();
  return *this;
}

PCountryNew& PCountryNew::HideFlag() {
  flag->Disable();
  return *this;
}
