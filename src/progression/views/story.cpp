/*
 * Builds the card of one tournament and keeps its pictures, its state and its countdown in step
 * with the model. Rendering makes the nodes once and then runs `SetState`, which later updates run
 * again: it binds the taps anew, refreshes the sprites and picks one of four states. A closure
 * starts the timer, which carries the command that updates the card; an open tournament is passed
 * on to the box. Tournament and box must therefore both be bound before `Render`.
 */
#include "progression/views/story.h"

#include "domain/constants/constants.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/effects/particle.h"
#include "framework/widgets/timers/timer.h"
#include "progression/commands/story_commands.h"
#include "progression/model/belt_tournaments.h"
#include "progression/views/tournament_scroll.h"
#include "shop/model/elixir.h"

namespace {

// `SetState` passes these sizes again with each new sprite, so a refreshed picture keeps the size
// it was built with.
constexpr float kCardSize = 148;
constexpr float kMapSize = 140;
constexpr float kStateSize = 131;

// The map's name is part of the sprite's name: a map called "Forest" needs a sprite
// "Story_Map_Forest".
Ref<host::Sprite> MapOf(const Tournament& tournament) { return MSpriteCache::Get("Story_Map_" + tournament.getMap()); }

Ref<host::Sprite> KindOf(const Tournament& tournament) {
  return MSpriteCache::Get("Story_Type_" + tournament.getTypeIcon());
}

Ref<MImage> CreateSquare(const Ref<MEntity>& parent, const Ref<host::Sprite>& sprite, const std::string& name,
                         float size) {
  return MFactory::CreateMImage(parent, sprite, name, 0, 0, 1)->SetSize(size, size);
}

}  // namespace

PStory& PStory::SetSharedData(Ref<Tournament> shown) {
  tournament = std::move(shown);
  return *this;
}

PStory& PStory::BindTournamentBox(Ref<PTournamentScroll> box) {
  tournamentScroll = std::move(box);
  return *this;
}

std::string PStory::GetTournamentType() const { return tournament->getId(); }

void PStory::RenderPipeline() {
  // A card without a tournament ends here with no nodes at all, so `SetState` must not be called
  // on it. `Exists` then reports false.
  if (!tournament) {
    Destroy();
    return;
  }

  const Ref<host::Sprite> glass = MSpriteCache::Get("Story_Glass");
  action = MFactory::CreateMButton(root, glass, "storyAction", nullptr, 0, 0, 1)
               ->SetSize(kCardSize, kCardSize)
               .EnableBloopAndTrackHolding("cardOnSelect");
  glowSelected = MParticle::Create(action, "tournament/Story_Glow_Blue", true, false, 0, 0);
  map = CreateSquare(action, MapOf(*tournament), "map", kMapSize);
  type = CreateSquare(action, KindOf(*tournament), "type", kCardSize);
  storyGlass = CreateSquare(root, glass, "storyGlass", kCardSize)
                   ->SetColor(CONSTANTS::getBeltColor(MDomainCache::player->getBelt()));
  state = CreateSquare(root, MSpriteCache::Get("Story_Locked"), "state", kStateSize);
  // Its text is off: on the card the timer only measures the time, and the hourglass stands for
  // the closure.
  timer = New<PTimer>(MFactory::NULL_WORLD(root)->ToCenter())->Render().SetName("Timer").DisableText();

  root->EnableAnimations().Animations().AddPreMadeAnimation("story/storyUpdate").PlayAutomatically(false);
  // Last, because `SetState` uses the button, the pictures, the timer and the animation made
  // above.
  if (callSetState) SetState();
}

PStory& PStory::SetState() {
  // The release must select the tournament that is bound now, not the one that the card was built with.
  action->AddDownAndUpEvents(New<EVENT_STORY_ON_HOLD>(tournamentScroll, *this),
                             New<EVENT_STORY_SELECT>(*this, tournamentScroll, tournament, false));
  // An element tournament changes its element from round to round.
  if (tournament->isElement()) type->SetSprite(KindOf(*tournament), kCardSize, kCardSize);
  // The map is set on every update, whereas the kind above changes only for element tournaments.
  map->SetSprite(MapOf(*tournament), kMapSize, kMapSize);

  // The first match wins. A tournament that is closed for a time shows the hourglass even if the
  // player has reached it, and the lock is what remains when no other case fits.
  if (tournament->isTempLocked()) {
    ShowState("Story_Hourglass");
    Timer();
  } else if (tournament->isForeverFinished()) {
    ShowState("Story_Checked");
  } else if (MDomainCache::myTournaments->isReachedBy(tournament, *MDomainCache::player)) {
    ShowAvailable();
  } else {
    ShowState("Story_Locked");
  }
  return *this;
}

// `Enable` is needed because `iHideState` may have switched the picture off while the tournament
// was open.
void PStory::ShowState(const std::string& sprite) {
  state->SetSprite(MSpriteCache::Get(sprite), kStateSize, kStateSize).Enable();
}

void PStory::ShowAvailable() {
  // A countdown left from an earlier closure must not go on under an open card.
  if (timer->HasStarted()) timer->Stop().DisableText();
  root->Animations().Play("storyUpdate");
  MCoroutine::Instance().Init(iHideState());
  // The box shows whichever open card was updated last, so the order in which several cards are
  // updated matters.
  tournamentScroll->SetSharedData(tournament).Update();
}

// The short wait lets the clip begin while the old state picture is still visible. The card may be
// destroyed in the meantime, hence the check after it.
Routine PStory::iHideState() {
  co_await WaitSeconds(0.1f);
  if (!destroyed && state) state->Disable();
}

// Sets the time, then resumes a timer that has started before or starts a fresh one. With 30
// seconds left it counts from 31. The update command is bound anew each time, so it carries the
// tournament and the box of now.
void PStory::Timer() {
  // A closure is over only once its time has fallen below zero.
  timer->SetTime(ClampedSum(tournament->getTimeLeft(), 1));
  if (timer->HasStarted()) {
    timer->Resume();
  } else {
    timer->Start();
  }
  timer->BindEvent(New<EVENT_STORY_UPDATE>(tournament, *this, tournamentScroll), 0).DisableText();
}

// Runs `Timer` again, which reads the time left from the tournament. A timer that never started,
// or stands at zero, is left alone.
PStory& PStory::UpdateTimer() {
  // A countdown that was ended from outside still calls itself started.
  if (timer->HasStarted() && timer->GetTime() > 0) Timer();
  return *this;
}

// Call it before the box is updated, since the box's state panel starts its own countdown from
// this time.
PStory& PStory::SetClientTime() { return After(tournament->setClientTime(timer->GetTime())); }

PStory& PStory::OnSelect() { return After(glowSelected->Play()); }

PStory& PStory::OnDeselect() { return After(glowSelected->Stop()); }

void PStory::Destroy() {
  // Set before the nodes go, so that a coroutine or an elixir's answer that comes later finds the
  // card gone.
  destroyed = true;
  DestroyNew();
}

// Changes only the tournament and the elixir. The card itself follows in `ElixirUpdate`, which
// ends the countdown.
PStory& PStory::UseElixir(const Ref<Elixir>& elixir) {
  tournament->unlock();
  elixir->useElixir();
  return *this;
}

PStory& PStory::ElixirUpdate(const Ref<Elixir>& /*elixir*/, const Ref<BaseObject>& /*reward*/) {
  if (Exists(*this)) timer->ForceEnd();
  return *this;
}
