#include "play/dojo_tour.h"

#include <algorithm>
#include <string>

#include "app/navigation/menu_pages.h"
#include "drive/driver.h"
#include "framework/entities/camera.h"
#include "host/render/camera.h"
#include "host/render/screen.h"
#include "host/scene/node.h"
#include "host/services/device.h"

namespace {

constexpr const char* kTabs[] = {"abilityCB", "equipmentCB", "characterCB", "elixirCB"};

/// Taps the node if it is shown; gives whether it was.
/// The share of each wait that the walk takes, and the least it waits: a list, a pop-up or a screen is in by then.
float pace = 1;
constexpr float kShortestWait = 0.3f;

void Wait(Driver& game, float seconds) { game.Seconds(std::max(seconds * pace, kShortestWait)); }

bool TapIfShown(Driver& game, const std::string& path) {
  if (!game.Find(path)) return false;
  game.Tap(path);
  return true;
}

/// A point of the page in its own units from its centre, y up, wherever the screen shows it. The camera looks at the
/// page's centre; a wide screen shows the page narrower than itself.
Vec2 At(float x, float y) {
  const host::Camera& camera = *host::Camera::Main();
  const Vec3 middle = camera.GetNode().WorldPosition();
  const float pixelsPerUnit = camera.WorldToScreen(middle + Vec3(1, 0, 0)).x - camera.WorldToScreen(middle).x;
  return host::screen::Size() * 0.5f + Vec2(x, -y) * pixelsPerUnit;
}

/// A pop-up that has just come over the menus, such as the offer for a locked story in view, takes a tap on the dojo's
/// button: as a player would, he taps again while the page has not come, and then it has gone by itself.
constexpr int kDojoTaps = 4;

void OpenTheDojo(Driver& game) {
  for (int taps = 0; taps < kDojoTaps && TapIfShown(game, "ChooseCust/action"); ++taps) {
    Wait(game, 1.5f);
    if (MCamera::Main()->GetCameraPosition().x == kCustomizationPageX) return;
  }
}

/// Scrolls an open list down and back.
void Scroll(Driver& game) {
  game.Drag(At(0, 200), At(0, 650), 12);
  Wait(game, 0.6f);
  game.Drag(At(0, 600), At(0, 150), 12);
  Wait(game, 0.6f);
}

/// Counts what is open now.
void Look(Driver& game, DojoTourSeen& seen) {
  seen.lists += bool(game.Find("closeBG/close"));
  seen.screens +=
      game.Find("AbilityMiddleScreen/close/back") || game.Find("PItemInfo/bg") || game.Find("PBlockInfo/frame");
}

/// The options of a card, then one of their buttons.
void Choose(Driver& game, DojoTourSeen& seen, const std::string& card, const char* button) {
  if (!TapIfShown(game, card)) return;
  Wait(game, 0.5f);
  if (!TapIfShown(game, std::string("options/") + button + "/button")) return;
  ++seen.options;
  Wait(game, 1);
  Look(game, seen);
}

/// Closes whatever is open: a list, the move's screen or an item's panel.
void CloseWhatIsOpen(Driver& game) {
  if (TapIfShown(game, "closeBG/close") || TapIfShown(game, "AbilityMiddleScreen/close/back")) {
    Wait(game, 0.8f);
  } else if (game.Find("PItemInfo/bg") || game.Find("PBlockInfo/frame")) {
    // Beside the panel.
    game.Tap(At(0, 880));
    Wait(game, 0.8f);
  }
}

}  // namespace

DojoTourSeen TourTheDojo(Driver& game, const std::function<void(int step)>& beforeStep, float share) {
  pace = share;
  DojoTourSeen seen;
  int step = 0;
  const auto next = [&] {
    if (beforeStep) beforeStep(step);
    ++step;
  };

  next();
  OpenTheDojo(game);
  for (const char* tab : kTabs) {
    next();
    if (!TapIfShown(game, std::string("ContentBoxes/") + tab)) continue;
    Wait(game, 0.8f);
    Look(game, seen);
    Scroll(game);
    // A card of the list, whose options lead to its own screen.
    game.Tap(At(-300, 570));
    Wait(game, 0.6f);
    if (TapIfShown(game, "options/INFO/button")) {
      ++seen.options;
      Wait(game, 1);
      Look(game, seen);
    }
    CloseWhatIsOpen(game);
    CloseWhatIsOpen(game);
  }
  // A move of the strip swapped for the first other copy of its list, which is an equip.
  next();
  Choose(game, seen, "ActiveAbilities/abOne", "USE");
  Scroll(game);
  next();
  game.Tap(At(-300, 540));
  Wait(game, 3);
  CloseWhatIsOpen(game);
  next();
  Choose(game, seen, "ActiveAbilities/abTwo", "INFO");
  CloseWhatIsOpen(game);
  next();
  Choose(game, seen, "ActiveSkins/Kimono", "USE");
  CloseWhatIsOpen(game);
  next();
  Choose(game, seen, "ActiveSkins/Character", "INFO");
  CloseWhatIsOpen(game);
  next();
  if (TapIfShown(game, "ActiveAbilities/block")) {
    Wait(game, 0.8f);
    Look(game, seen);
  }
  CloseWhatIsOpen(game);
  next();
  // Whatever a hurried walk left open, and the main menu's page, which takes a moment to slide in.
  CloseWhatIsOpen(game);
  TapIfShown(game, "ChooseMainMenu/action");
  game.Seconds(1.5f);
  return seen;
}
