#include "social/identity/country_chooser.h"

#include "framework/entities/camera.h"
#include "host/scene/node.h"
#include "social/identity/alphabet.h"
#include "social/identity/country_commands.h"
#include "social/identity/country_list.h"
#include "social/model/country.h"

void PCountryChooseNew::RenderPipeline() {
  // A taller screen shows more above and below the page: there the taller picture, the same in the middle, runs its
  // panel on below.
  const char* page = MCamera::BelowTheDesign() > 0 ? "Comic_Tutorial_2_Tall" : "Comic_Tutorial_2";
  BG = MFactory::CreateMImage(root, MSpriteCache::Get(page), "comic2", 0, 0, 1);

  countries = New<PCountriesNew>(MFactory::NULL_WORLD(root)->AddRaycaster())->SetSharedData(Countries::countries_top10);
  countries->Render().Populate().SetName("CountryChoose").SetPosition(71, -382).SetScale(0.9f).Hide();

  alphabet = New<PAlphabet>(MFactory::NULL_WORLD(root))->Render().Populate(countries);
  alphabet->SetName("Alphabet").SetPosition(-292, -360).Hide();

  separator = MFactory::CreateMImage(root, MSpriteCache::Get("Comic_Selection"), "separator", 131, -374, 1);
  separator->Disable();
}

PCountryChooseNew& PCountryChooseNew::ShowAfterTransition() {
  countries->Show();
  alphabet->Show();
  separator->Enable();
  return *this;
}

PCountryChooseNew& PCountryChooseNew::SetupForSettings() {
  // The page covers the menus, so it must not let taps through to them.
  RootCanvas()->AddRaycaster();
  BG->BlockInput();
  // On another shape of screen than the design's, the menus' bars would show beside the page and take taps.
  const Ref<MImage> night = MFactory::CreateMImage(root, nullptr, "night", 0, 0, 1);
  night->SetColor(MCamera::NIGHT.r, MCamera::NIGHT.g, MCamera::NIGHT.b, MCamera::NIGHT.a);
  night->FillScreen().BlockInput();
  night->GetNode().SetSiblingIndex(0);

  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(root)->AddRaycaster();
  const auto close = New<EVENT_COUNTRY_SELECT_CLOSE>(*this);
  countryChooseHide = MFactory::CreateMButton(canvas, MSpriteCache::Get("Back"), "back", close, -463, -914, 0.61f);
  root->EnableAnimations().Animations().AddPreMadeAnimation("country/countryChooseShow").PlayAutomatically(false);
  return *this;
}

PCountryChooseNew& PCountryChooseNew::AnimInSettings() { return After(root->Animations().Play("countryChooseShow")); }
