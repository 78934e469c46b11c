// The panel that says why the selected tournament cannot be played.
#pragma once

#include "framework/view_kit.h"

class PTimer;
class Tournament;

/// It lies over the tournament box, and its map is all that keeps a tap from the FIGHT button. Its root must be a
/// canvas with a group.
class PTournamentScrollState final : public AMPrefab<PTournamentScrollState> {
 public:
  using AMPrefab::AMPrefab;

  PTournamentScrollState& SetSharedData(Ref<Tournament> shown);
  PTournamentScrollState& Update();

  PTournamentScrollState& Appear() { return SetOpacity(1); }
  PTournamentScrollState& Dissapear() { return SetOpacity(0); }
  /// Fades out to show what lies beneath, and back in. Over an open tournament they do nothing.
  PTournamentScrollState& Peek();
  PTournamentScrollState& Unpeek();

 private:
  void RenderPipeline() override;
  void ShowCountdown();
  void ShowMessage(std::string message);
  PTournamentScrollState& SetOpacity(float alpha);

  Ref<MImage> map;
  Ref<MImage> paper;
  Ref<MText> rounds;
  Ref<MText> state;
  Ref<PTimer> timer;
  Ref<Tournament> tournament;
  bool canPeek = false;
};
