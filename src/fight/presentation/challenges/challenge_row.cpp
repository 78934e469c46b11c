/*
 * Draws a challenge as a title and a grid of boxes, and translates counts into ticks, crosses and
 * empty boxes. Each update goes over the whole row and gives the boxes below a border one mark and
 * the others another. A box that gets its first mark starts a coroutine, and a delay shared by all
 * boxes makes such marks appear in turn. The challenge has to be set before `Render`, and
 * `Populate` comes after it, since rendering reads the challenge and clears the list of boxes.
 */
#include "fight/presentation/challenges/challenge_row.h"

#include <algorithm>
#include <cstdlib>

#include "framework/entities/scroll_content.h"
#include "host/ui/rect_transform.h"
#include "progression/model/challenge_on_tournament.h"

namespace {

constexpr const char* kTick = "Check_Mark";
constexpr const char* kCross = "X_Mark";
constexpr Vec2 kBoxPosition{41, 156};
constexpr float kDelayBetweenMarks = 0.2f;
/// A lead of this many points ends a bout, so no more are shown.
constexpr int kDecisiveLead = 8;

}  // namespace

void PChallengeCheck::RenderPipeline() {
  checkHolder = MFactory::CreateMImage(root, MSpriteCache::Get("Story_Glass"), "checkHolder", kBoxPosition.x,
                                       kBoxPosition.y, 1.35f);
  checkHolder->SetSize(148, 148).SetAlpha(180);
  // At scale 0 and without a sprite the mark is invisible until the show animation plays.
  check = MFactory::CreateMImage(root, nullptr, "checkImg", kBoxPosition.x, kBoxPosition.y, 0);
  check->EnableAnimations().Animations().AddPreMadeAnimation("endscreen/challengeCheckShow").PlayAutomatically(false);
}

PChallengeCheck& PChallengeCheck::SetSharedData(bool completed) { return After(isCompleted = completed); }

PChallengeCheck& PChallengeCheck::UpdateCheck() { return ShowMark(kTick); }

PChallengeCheck& PChallengeCheck::UpdateX() { return ShowMark(kCross); }

PChallengeCheck& PChallengeCheck::UpdateNeutral() { return HideMark(kCross); }

PChallengeCheck& PChallengeCheck::Reset() { return HideMark(kTick); }

PChallengeCheck& PChallengeCheck::SetXCheck() { return After(check->SetSprite(MSpriteCache::Get(kCross))); }

// The sprite changes at once, but only a box that was empty queues an animation. One that is
// already marked sets the shared delay back instead. So when a row goes from two marks to three,
// the first two boxes reset the delay to 0.4 and the third waits 0.6 seconds, however many marks
// came before.
PChallengeCheck& PChallengeCheck::ShowMark(const char* sprite) {
  check->SetSprite(MSpriteCache::Get(sprite));
  if (scaled) {
    ResetTimeSinceLastUpdated();
  } else {
    scaled = true;
    MCoroutine::Instance().Init(iShowMark());
  }
  return *this;
}

PChallengeCheck& PChallengeCheck::HideMark(const char* sprite) {
  check->SetSprite(MSpriteCache::Get(sprite)).SetScale(0).Animations().Stop();
  // Clearing the flag also cancels a mark that is still waiting, as `iShowMark` looks at it after
  // its delay.
  return After(scaled = false);
}

Routine PChallengeCheck::iShowMark() {
  // The delay is static and grows with each new mark: three marks queued from 0.4 wait 0.6, 0.8
  // and 1.0 seconds. The sum must be taken before the wait, so that the next box sees it.
  timeSinceLastScaled += kDelayBetweenMarks;
  co_await WaitSeconds(timeSinceLastScaled);
  // The box may have been emptied meanwhile.
  if (check && scaled) check->Animations().Play("challengeCheckShow");
}

PChallenges& PChallenges::SetSharedData(Ref<ChallengeOnTournament> challenge) {
  return After(challenges = std::move(challenge));
}

void PChallenges::RenderPipeline() {
  grid = MFactory::CreateMSVContent(root, "grid", Layout::GRID, true, 0, 0);
  grid->SetGridLayoutParams(80, 150, 110, 50, Anchor::MiddleLeft).SetGridColumnCount(10);
  // The boxes run to the right of the grid's place, between this title and the next.
  grid->GetRectTransform().SetPivot({0, 0});
  const float titleX = challenges->challenge_isScoreDifference() ? 550 : 380;
  title = MFactory::CreateMText(root, challenges->getChallengeName(), "header", titleX, 293, 100);
  title->SetAlignment(Anchor::MiddleLeft);
  checks.clear();
}

// Adds to the list without clearing it, so call it once for each `Render`.
PChallenges& PChallenges::Populate() {
  for (int i = 0; i < challenges->getCount(); ++i) {
    checks.push_back(New<PChallengeCheck>(MFactory::NULL_WORLD(grid))->Render().SetName("check: " + std::to_string(i)));
  }
  challenges->setLastCompleted(0);
  return *this;
}

PChallenges& PChallenges::Reset() {
  for (const Ref<PChallengeCheck>& check : checks) check->Reset();
  // The checker ignores counts that are not above the stored one. Without this, a new bout would
  // show nothing until it passed the old count.
  challenges->setLastCompleted(0);
  return *this;
}

// With a border of 2 and five boxes, boxes 0 and 1 get `below` and the other three get `others`. A
// border of 0 gives every box `others`, and one past the end gives every box `below`.
PChallenges& PChallenges::MarkBoxes(int border, Mark below, Mark others) {
  int index = 0;
  for (const Ref<PChallengeCheck>& check : checks) ((*check).*(index++ < border ? below : others))();
  return *this;
}

PChallenges& PChallenges::UpdateFullRecieve(int border) {
  return MarkBoxes(border, &PChallengeCheck::UpdateX, &PChallengeCheck::UpdateNeutral);
}

PChallenges& PChallenges::UpdateFullPerfect(int border) {
  return MarkBoxes(border, &PChallengeCheck::UpdateCheck, &PChallengeCheck::UpdateNeutral);
}

PChallenges& PChallenges::UpdateScoreDifference(int lastScoreL, int lastScoreR) {
  // A score of 5 to 2 gives three ticks, 2 to 5 three crosses, and 12 to 1 is cut from 11 to 8. A
  // tie gives a border of 0, which empties the row.
  const int lead = std::min(std::abs(lastScoreL - lastScoreR), kDecisiveLead);
  return lastScoreL > lastScoreR ? UpdateFullPerfect(lead) : UpdateFullRecieve(lead);
}

PChallenges& PChallenges::UpdateAll(bool won, int perfectBlocks, int recievedHits,
                                    const std::map<std::string, int>& hitsWith) {
  const Mark tick = &PChallengeCheck::UpdateCheck;
  const Mark cross = &PChallengeCheck::UpdateX;
  // A lead is judged as a whole: a win ticks every box and a loss crosses every box, whatever the
  // score was.
  if (challenges->challenge_isScoreDifference()) return MarkBoxes(won ? challenges->getCount() : 0, tick, cross);
  if (challenges->challenge_isPerfectBlock()) return MarkBoxes(perfectBlocks, tick, cross);
  // The marks are swapped here, since received hits count against the player: 2 hits in a row of
  // five give two crosses and three ticks.
  if (challenges->challenge_isRecieveHits()) return MarkBoxes(recievedHits, cross, tick);
  const auto hits = hitsWith.find(challenges->challenge_toHitWithId());
  return hits == hitsWith.end() ? *this : MarkBoxes(hits->second, tick, cross);
}

PChallenges& PChallenges::SetHeaderPosition(float x, float y) { return After(title->SetPosition(x, y)); }

PChallenges& PChallenges::SetTitleFont(FontID font) { return After(title->SetFont(font)); }

PChallenges& PChallenges::SetTitleAllignement(Anchor anchor) { return After(title->SetAlignment(anchor)); }

PChallenges& PChallenges::SetFontSize(int size) { return After(title->SetFontSize(size)); }

PChallenges& PChallenges::SetColumnCount(int columnSize) { return After(grid->SetGridColumnCount(columnSize)); }

PChallenges& PChallenges::SetGridAlignment(Anchor anchor) { return After(grid->SetGridAlignment(anchor)); }

PChallenges& PChallenges::SetGridPosition(float x, float y) { return After(grid->SetPosition(x, y)); }

PChallenges& PChallenges::SetGridPadding(float left, float top) { return After(grid->SetGridPadding(left, 0, top, 0)); }

PChallenges& PChallenges::SetScale(float x) { return After(grid->SetScale(x)); }
