/*
 * Holds the stored user name in a text that starts fully transparent, until a call fills it in and
 * plays the clip that shows it.
 */
#include "tutorial/first_run/comic_pre_fight.h"

#include "domain/player_prefs.h"

void PComicPreFight::RenderPipeline() {
  username = MFactory::CreateMText(root, "", "username", 68, -345, 42)->SetFont(FontID::YELLOW);
  username->SetColor(username->GetColor(), 0);
  username->EnableAnimations().Animations().AddPreMadeAnimation("username/usernameShowComic");
}

PComicPreFight& PComicPreFight::ShowUsername() {
  return After(username->SetText(MPlayerPrefs::Instance().UserName()).Animations().Play("usernameShowComic"));
}
