// The commands that advance a comic and that leave it.
#pragma once

#include "framework/events/scriptable_event.h"

class Comic;
class IMFightEnd;
class MButton;
class MSpineAnimator;
class PBlocker;
class PComic;
class PFightUI;

/// Starts the next step. After the last one it puts up the blocker whose tap leaves the comic.
class EVENT_COMIC_NEXT_STEP final : public AMScriptableEvent {
 public:
  EVENT_COMIC_NEXT_STEP(Ref<PComic> pComic, Ref<MSpineAnimator> mSpineAnimator, Ref<Comic> comic,
                        Ref<PBlocker> blockerNext, Ref<PBlocker> blockerEnd, Ref<MButton> skip);

 private:
  void ScriptedEvent() override;

  Ref<PComic> pComic;
  Ref<MSpineAnimator> mSpineAnimator;
  Ref<Comic> comic;
  Ref<PBlocker> blockerNext;
  Ref<PBlocker> blockerEnd;
  Ref<MButton> skip;
};

/// Hides the comic before a boss, which is what the loading fight waits for.
class EVENT_COMIC_LOAD_FIGHT final : public AMScriptableEvent {
 public:
  explicit EVENT_COMIC_LOAD_FIGHT(Ref<PComic> comic) : comic(std::move(comic)) {}

 private:
  void ScriptedEvent() override;

  Ref<PComic> comic;
};

/// Hides the comic after a beaten boss, and goes on with the win.
class EVENT_COMIC_AFTER_FIGHT final : public AMScriptableEvent {
 public:
  EVENT_COMIC_AFTER_FIGHT(Ref<PComic> comic, Ref<PFightUI> fightUI, Ref<IMFightEnd> bossEnd)
      : comic(std::move(comic)), fightUI(std::move(fightUI)), bossEnd(std::move(bossEnd)) {}

 private:
  void ScriptedEvent() override;

  Ref<PComic> comic;
  Ref<PFightUI> fightUI;
  Ref<IMFightEnd> bossEnd;
};
