/*
 * Shows a comic on an overlay canvas of its own and cleans it up once it has been hidden.
 */
#include "fight/flow/boss_comic.h"

#include "progression/model/comic.h"
#include "progression/views/comic_view.h"

Ref<PComic> PlayBossComic(const Ref<Comic>& comic) {
  const Ref<MCanvas> canvas = MFactory::NULL_OVERLAY(nullptr)->OverrideSorting(15);
  return New<PComic>(canvas)->SetSharedData(comic).Render().SetName("beforeBossComic").Play();
}

Routine iUntilComicIsLeft(Ref<PComic> view) {
  // Set up before the wait, so the view is also destroyed if the routine is dropped halfway.
  const ScopeExit destroy([view] { view->Destroy(); });
  co_await WaitUntil([&] { return !view->IsActive(); });
}
