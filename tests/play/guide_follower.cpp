#include "play/guide_follower.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "app/navigation/nav_bar.h"
#include "app/scenes/main_overlay.h"
#include "app/scenes/static_objects.h"
#include "drive/driver.h"
#include "framework/entities/button.h"
#include "framework/entities/image.h"
#include "host/render/screen.h"
#include "host/scene/node.h"
#include "host/ui/button.h"
#include "host/ui/hit_test.h"
#include "host/ui/image.h"
#include "tutorial/guide/mask.h"

namespace {

/// A hand that has just moved plays its clip for a moment before the pupil trusts it.
constexpr float kLookSeconds = 0.6f;
constexpr const char* kNarratorBox = "Sensei/InfoBox/frame";
/// Behind a box that only says something, the dark sheet whose tap closes it.
constexpr const char* kNarratorSheet = "Sensei/Blocker/blocker";
/// A chest's opening screen takes a tap anywhere; the guide hides its hand there.
constexpr const char* kChestScreenTap = "ChestMiddleScreen/uiElements/tap";
/// How far from the fingertip a button still counts as the one pointed at, in pixels of a 540 pixel wide screen.
constexpr float kReachPixels = 16;

/// Whether a tap there lands on that node or under it.
bool Reaches(Vec2 screenPoint, const host::Node& target) {
  for (const host::Node* node = host::HitTest(screenPoint); node; node = node->Parent()) {
    if (node == &target) return true;
  }
  return false;
}

/// Whether a tap there reaches a button, other than the mask's own sheet.
bool ReachesButton(Vec2 screenPoint, const host::Node& sheet) {
  for (const host::Node* node = host::HitTest(screenPoint); node; node = node->Parent()) {
    if (node == &sheet) return false;
    if (node->Get<host::Button>()) return true;
  }
  return false;
}

/// The navigation bar's button under a screen point, if any.
const host::Node* BarButtonAt(Vec2 screenPoint, const host::Node& node) {
  if (!host::IsShown(node)) return nullptr;
  if (node.Get<host::Button>() && host::ScreenRect(node).Contains(screenPoint)) return &node;
  for (const Ref<host::Node>& child : node.Children()) {
    if (const host::Node* found = BarButtonAt(screenPoint, *child)) return found;
  }
  return nullptr;
}

const host::Node* BarButtonAt(Vec2 screenPoint) {
  if (!SMainOverlay::IsBuilt() || !SMainOverlay::Instance().NavBar) return nullptr;
  return BarButtonAt(screenPoint, SMainOverlay::Instance().NavBar->Root()->GetNode());
}

}  // namespace

std::optional<Vec2> GuideFollower::Target() const {
  const std::optional<Vec2> tip = Fingertip();
  if (!tip) return std::nullopt;
  const host::Node& sheet = SStaticObjects::Instance().Mask->Sheet()->GetNode();
  const float height = host::screen::Size().y;
  // As a player would, he aims at the button that the fingertip rests on or touches.
  for (float radius = 0; radius <= kReachPixels; radius += 4) {
    for (int step = 0; step < 16; ++step) {
      const float angle = float(step) * 3.14159265f / 8;
      const Vec2 point{tip->x + radius * std::cos(angle), tip->y + radius * std::sin(angle)};
      if (ReachesButton({point.x, height - point.y}, sheet)) return point;
      if (radius == 0) break;
    }
  }
  return tip;
}

std::optional<Vec2> GuideFollower::Fingertip() const {
  if (!SStaticObjects::IsBuilt()) return std::nullopt;
  const Ref<PMask>& mask = SStaticObjects::Instance().Mask;
  if (!mask || !mask->IsActive()) return std::nullopt;
  const host::Node& hand = mask->Hand()->GetNode();
  if (!host::IsShown(hand) || hand.Scale().x <= 0 || mask->Hand()->GetImage().GetColor().a == 0) return std::nullopt;
  const Vec2 point = host::LocalToScreen(hand, {0, 0});
  return Vec2{point.x, host::screen::Size().y - point.y};
}

bool GuideFollower::NarratorSpeaks() const {
  const host::Node* box = game.Find(kNarratorBox);
  return box && box->Scale().x > 0.5f;
}

void GuideFollower::TapNarrator() {
  const host::Node* const sheet = game.Find(kNarratorSheet);
  if (!sheet) {
    game.Tap(kNarratorBox);
    return;
  }
  // The box itself takes no tap then: he taps the dark around it, high up or low down, as a player would.
  const Vec2 size = host::screen::Size();
  for (const float share : {0.12f, 0.9f, 0.5f}) {
    const Vec2 point{size.x * 0.15f, size.y * share};
    if (Reaches({point.x, size.y - point.y}, *sheet)) {
      game.Tap(point);
      return;
    }
  }
  game.Tap(kNarratorSheet);
}

void GuideFollower::FollowUntil(const std::string& what, const std::function<bool()>& done, int patienceTaps) {
  // What his last tap at the hand's bidding landed on, and where, while the hand has shown nothing else since.
  struct HandTap {
    Vec2 point;
    const host::Node* landedOn;
  };
  std::optional<HandTap> last;
  for (int tap = 0; !done(); ++tap) {
    if (tap > patienceTaps) throw std::runtime_error("Following the hand does not lead to " + what);
    game.Seconds(kLookSeconds);
    if (done()) return;
    const char* folder = std::getenv("QUILLMAR_SHOTS");
    if (folder && !shots.empty()) game.Shot(std::string(folder) + "/" + shots + "_" + std::to_string(taps++) + ".png");
    if (NarratorSpeaks()) {
      TapNarrator();
      last.reset();
    } else if (const std::optional<Vec2> point = Target()) {
      const Vec2 screenPoint{point->x, host::screen::Size().y - point->y};
      const HandTap now{*point, host::HitTest(screenPoint)};
      // Over the bar, the hand asks for the bar: a sheet left over it would take the tap.
      if (const host::Node* item = BarButtonAt(screenPoint); item && !Reaches(screenPoint, *item)) {
        throw std::runtime_error("The hand points at " + item->Path() + " through " +
                                 (now.landedOn ? now.landedOn->Path() : std::string("nothing")) + ", on the way to " +
                                 what);
      }
      // A player taps where the hand points once: when it still points at what took that tap, the tap was lost.
      if (last && now.landedOn == last->landedOn &&
          std::hypot(now.point.x - last->point.x, now.point.y - last->point.y) <= kReachPixels) {
        throw std::runtime_error("A tap where the hand points does not lead on, on the way to " + what +
                                 "; it lands on " + (now.landedOn ? now.landedOn->Path() : std::string("nothing")));
      }
      game.Tap(*point);
      last = now;
    } else {
      last.reset();
      if (game.Find(kChestScreenTap)) game.Tap(kChestScreenTap);
    }
  }
}
