// The index of initials beside the list of countries.
#pragma once

#include <string>
#include <vector>

#include "framework/view_kit.h"

class MScrollView;
class PCountriesNew;

/// Its root is the index's content, which all the letters share.
class PLetter final : public AMPrefab<PLetter> {
 public:
  using AMPrefab::AMPrefab;

  PLetter& SetSharedData(std::string value) { return After(ltr = std::move(value)); }
  PLetter& AddScriptedEvent(Ref<AMScriptableEvent> scriptableEvent);
  /// These draw and remove its underline.
  PLetter& OnSelect();
  PLetter& OnDeselect();
  PLetter& SetFirstState() { return *this; }

 private:
  void RenderPipeline() override;

  Ref<MButton> action;
  Ref<MText> letter;
  Ref<MImage> selected;
  std::string ltr;
};

/// It is dragged to reach the later letters.
class PAlphabet final : public AMPrefab<PAlphabet> {
 public:
  using AMPrefab::AMPrefab;

  /// Builds the letters, each of which fills that list.
  PAlphabet& Populate(const Ref<PCountriesNew>& countries);
  int ShownLetter() const { return shownLetter; }
  /// Moves the underline to the letter at that position.
  PAlphabet& Select(int pos);

 private:
  void RenderPipeline() override;

  Ref<MScrollView> scrollView;
  std::vector<Ref<PLetter>> letters;
  int shownLetter = 0;
};

/// Fills the list with the countries of one letter, unless it shows them already.
class EVENT_BIND_COUNTRIES_TO_LETTER final : public AMScriptableEvent {
 public:
  EVENT_BIND_COUNTRIES_TO_LETTER(int pos, Ref<PCountriesNew> countries, Ref<PAlphabet> letters)
      : pos(pos), countries(std::move(countries)), letters(std::move(letters)) {}

 private:
  void ScriptedEvent() override;

  int pos;
  Ref<PCountriesNew> countries;
  Ref<PAlphabet> letters;
};

/// The place for an entrance of the index. The page's own clip brings it in, so this only lets a frame pass.
class PIPELINE_SHOW_ALPHABET final : public AMScriptablePipeline {
 private:
  Routine iPipeline() override { co_await NextFrame(); }
};
