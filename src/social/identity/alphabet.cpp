/*
 * Builds a scrolling column of initials and keeps one of them underlined. Each letter's command
 * carries its position, which serves both as the index of the initial whose countries fill the
 * list and as the index of the letter to underline. The position last selected is remembered, so a
 * tap on the letter already shown does nothing.
 */
#include "social/identity/alphabet.h"

#include "framework/entities/scroll_view.h"
#include "social/identity/country_list.h"
#include "social/model/country.h"

void PLetter::RenderPipeline() {
  action = MFactory::CreateMButton(root, nullptr, "btn", nullptr, 0, 0, 1);
  action->MImage()->SetAlpha(0);
  selected = MFactory::CreateMImage(action, MSpriteCache::Get("Comic_Selection_2"), "selected", 0, -14, 1);
  selected->RemoveMaterial().GetImage().SetFillMethod(host::FillMethod::Horizontal);
  // A fill of zero hides the underline until the letter is selected.
  selected->GetImage().SetFillAmount(0);
  letter = MFactory::CreateMText(action, ltr, "letter", 0, 0, 80)->SetColor(255, 248, 210, 255).RemoveMaterial();
}

PLetter& PLetter::AddScriptedEvent(Ref<AMScriptableEvent> scriptableEvent) {
  return After(action->AddScriptedEvent(std::move(scriptableEvent)));
}

PLetter& PLetter::OnSelect() {
  MAnimations& clips = selected->EnableAnimations().Animations();
  return After(clips.AddPreMadeAnimation("country/letterFocus").PlayAutomatically(false).Play("letterFocus"));
}

PLetter& PLetter::OnDeselect() {
  // Animations are enabled only by a selection, so a letter never selected has none to stop.
  // Stopping comes first, so that a running clip can't fill the underline again.
  if (selected->HasAnimation()) selected->Animations().Stop();
  selected->GetImage().SetFillAmount(0);
  return *this;
}

void PAlphabet::RenderPipeline() {
  const auto base = MSpriteCache::Get("Skin_Tier1_Wind_Gloves");
  scrollView = MFactory::CreateMScrollView(root, base, "Scroll", Layout::GRID, 0, 0, 1);
  scrollView->MakeBaseTransparent().SetSize(256, 1098).SetContianerSize(256, 1098);
  scrollView->Content()->SetGridColumnCount(1).SetGridLayoutParams(128, 128, 0, 0, Anchor::UpperCenter);
  scrollView->Content()->SetGridPadding(0, 0, 10, 0);
}

PAlphabet& PAlphabet::Populate(const Ref<PCountriesNew>& countries) {
  for (const char* initial : Countries::Letter_Countries) {
    // The size is taken before the letter is added, so the first letter gets 0 and the third gets
    // 2.
    const auto bind = New<EVENT_BIND_COUNTRIES_TO_LETTER>(int(letters.size()), countries, *this);
    letters.push_back(New<PLetter>(scrollView->Content())->SetSharedData(initial).Render().AddScriptedEvent(bind));
  }
  return *this;
}

PAlphabet& PAlphabet::Select(int pos) {
  // The letters must be populated by now, since an index outside the vector throws.
  letters.at(shownLetter)->OnDeselect();
  shownLetter = pos;
  return After(letters.at(pos)->OnSelect());
}

void EVENT_BIND_COUNTRIES_TO_LETTER::ScriptedEvent() {
  // Position 0 counts as shown from the start, so tapping the first letter before any other
  // doesn't fill the list.
  if (pos == letters->ShownLetter()) return;
  countries->DestroyAll().SetSharedData(Countries::Letter_Countries.at(pos)).Update();
  letters->Select(pos);
}
