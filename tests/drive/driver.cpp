/*
 * Runs the game frame by frame and plays it through queued input. The constructor fixes the random
 * seed, ties the clock to the frame count and gives the game a lockstep transport, so a run
 * depends little on real time. Actions queue input and then run frames in which the game sees it,
 * while queries walk the current scene's tree. Points are flipped on their way in and out, since
 * callers count from the top and the host from the bottom.
 */
#include "drive/driver.h"

#include <chrono>
#include <thread>

#include "net/socket/socket_requests.h"

#include <fmt/format.h>

#include "fight/test_fight/dev_scenes.h"
#include "host/core/clock.h"
#include "host/core/random.h"
#include "host/core/string_utils.h"
#include "host/input/input.h"
#include "host/render/renderer.h"
#include "host/scene/frame_time.h"
#include "host/skeleton/skeleton_player.h"
#include "host/ui/hit_test.h"
#include "host/ui/image.h"
#include "host/ui/label.h"
#include "host/ui/rect_transform.h"

namespace {

using host::Node;
using Nodes = std::span<const Ref<Node>>;

/// Between the screenshot's pixels, counted from the top, and the screen's, counted from the bottom.
Vec2 Flipped(Vec2 point) { return {point.x, host::screen::Size().y - point.y}; }

int FramesIn(float seconds) { return RoundToInt(seconds * host::time::kFramesPerSecond); }

// Works from the last name up through the parents. For "Menu/Play", a node "Play" takes off its
// name and the slash, and its parent "Menu" uses up the rest. A name that matches only part of a
// word, as "Play" does in "xPlay", leaves no slash before it and fails.
bool PathEndsWith(const Node* node, std::string_view path) {
  // A name may itself hold a slash, so the path is matched name by name rather than split.
  for (; node && path.ends_with(node->Name()); node = node->Parent()) {
    path.remove_suffix(node->Name().size());
    if (path.empty()) return true;
    if (!path.ends_with('/')) return false;
    path.remove_suffix(1);
  }
  return false;
}

Node* FirstShown(Nodes nodes, const std::function<bool(const Node&)>& matches) {
  for (const Ref<Node>& node : nodes) {
    // An inactive node hides its whole branch. One that is active but not shown is merely passed
    // over, as its children may still be shown.
    if (!node->IsActive()) continue;
    if (matches(*node) && host::IsShown(*node)) return &*node;
    if (Node* found = FirstShown(node->Children(), matches)) return found;
  }
  return nullptr;
}

Json Describe(const Node& node) {
  const auto triple = [](Vec3 value) { return Json::Array{value.x, value.y, value.z}; };
  Json json = Json::Object{{"path", node.Path()},
                           {"shown", host::IsShown(node)},
                           {"position", triple(node.Position())},
                           {"scale", triple(node.Scale())}};
  if (const auto* label = node.Get<host::Label>()) json.Set("text", label->Text()).Set("fontSize", label->FontSize());
  if (const auto* image = node.Get<host::Image>(); image && image->GetSprite()) {
    json.Set("sprite", image->GetSprite()->Name());
  }

  const auto* drawable = node.Get<host::Drawable>();
  // A drawable's own order goes before its canvas's. The test is for whether there is one, so an
  // order of 0 counts.
  const auto order = drawable && drawable->SortingOrder() ? drawable->SortingOrder() : host::CanvasOrder(node);
  if (order) json.Set("order", *order);

  if (const auto* player = node.Get<host::SkeletonPlayer>(); player && player->HasCurrent()) {
    json.Set("animation", player->CurrentEntry().animation->name);
  }
  if (node.Get<host::RectTransform>()) {
    const Rect rect = host::ScreenRect(node);
    // The host's y grows upwards, so the top edge is max.y: with a screen 100 high, a top at 90
    // becomes 10.
    const Vec2 upperLeft = Flipped({rect.min.x, rect.max.y});
    json.Set("rect", Json::Array{upperLeft.x, upperLeft.y, rect.Size().x, rect.Size().y});
  }
  return json;
}

// Parents come before their children, and hidden nodes are listed too, each with its "shown" flag,
// unlike in the searches by path.
void DescribeAll(Nodes nodes, Json::Array& descriptions) {
  for (const Ref<Node>& node : nodes) {
    descriptions.push_back(Describe(*node));
    DescribeAll(node->Children(), descriptions);
  }
}

}  // namespace

Driver::Driver(const DriveOptions& options) {
  // The seed and the clock are set before the game is made, so that its start already runs on
  // them.
  host::random::Seed(options.seed);
  // The start is fixed once, when the lambda is made. After that only frames move the clock: 120
  // of them add 2 s, however long they really took.
  host::clock::SetSource([start = options.now.value_or(host::clock::Now())] {
    return start + host::time::Frame() / host::time::kFramesPerSecond;
  });
  game = std::make_unique<Game>(options.launch, [this](const host::EngineOptions& engineOptions) {
    auto lockstep = std::make_unique<LockstepTransport>(engineOptions.caFile);
    // The game gets ownership, and this plain pointer serves only for access through Network(), so
    // it must not be used once the game is gone.
    transport = lockstep.get();
    return lockstep;
  });
}

// Defined here because the header only declares OffscreenRenderer, and deleting it needs the
// complete type.
Driver::~Driver() = default;

void Driver::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    runFrame ? runFrame(game->GetEngine()) : game->GetEngine().RunFrame();
    // A socket's answer comes in real time, not in the next frame: give it a moment for each frame it is awaited.
    if (SocketRequestsInFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void Driver::Seconds(float seconds) { Frames(FramesIn(seconds)); }

void Driver::Until(std::string_view path) {
  UntilTrue(fmt::format("\"{}\" to be shown", path), [&] { return Find(path) != nullptr; });
}

void Driver::UntilGone(std::string_view path) {
  UntilTrue(fmt::format("\"{}\" to go", path), [&] { return Find(path) == nullptr; });
}

void Driver::UntilTrue(std::string_view what, const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first frame and again after the last. A limit of 0.05 s
  // allows 3 frames and 4 tests, and one that already holds costs no frame.
  for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
    if (framesLeft == 0) throw std::runtime_error(fmt::format("Waited {} s for {}", seconds, what));
    Frames();
  }
}

void Driver::Tap(std::string_view path) { Tap(CenterOf(path)); }

void Driver::Tap(Vec2 point) {
  Press(point);
  // Without a frame in between, the game would get the press and the release in the same one.
  Frames();
  Release();
  Frames();
}

// The point is kept already flipped, so that Release can let go where the pointer last was without
// being told.
void Driver::Press(Vec2 point) { host::input::QueuePointerDown(pointer = Flipped(point)); }

void Driver::Move(Vec2 point) { host::input::QueuePointerMove(pointer = Flipped(point)); }

void Driver::Release() { host::input::QueuePointerUp(pointer); }

void Driver::Type(std::string text) {
  host::input::QueueText(std::move(text));
  Frames();
}

void Driver::Key(std::string name) {
  host::input::QueueKey(std::move(name));
  Frames();
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  Frames();
  // Counting from 1 makes the last step exactly 1, so the drag ends on its target: from 0 to 100
  // in 10 frames the moves go to 10, 20 and so on up to 100. With 0 frames it is released where it
  // began.
  for (int i = 1; i <= frames; ++i) {
    Move(from + (to - from) * (float(i) / float(frames)));
    Frames();
  }
  Release();
  Frames();
}

Node* Driver::Find(std::string_view path) const {
  return FirstShown(host::Scene::Current().TopLevel(), [&](const Node& node) { return PathEndsWith(&node, path); });
}

Node& Driver::Get(std::string_view path) const {
  Node* node = Find(path);
  if (!node) throw std::runtime_error(fmt::format("No node \"{}\" is shown", path));
  return *node;
}

// Flipped into the callers' coordinates, so the result can go straight to Tap, which flips it
// back.
Vec2 Driver::CenterOf(const Node& node) const { return Flipped(host::ScreenRect(node).Center()); }

std::string Driver::TextOf(std::string_view path) const { return Get(path).Require<host::Label>().Text(); }

bool Driver::Shows(std::string_view words) const {
  return FirstShown(host::Scene::Current().TopLevel(), [&](const Node& node) {
    const auto* label = node.Get<host::Label>();
    return label && label->IsEnabled() && strings::Contains(label->Text(), words);
  });
}

Json Driver::Tree() const {
  Json::Array descriptions;
  DescribeAll(host::Scene::Current().TopLevel(), descriptions);
  return descriptions;
}

void Driver::Shot(const std::string& file) { host::WritePng(Picture(), file); }

void Driver::Open(std::string_view scene) {
  dev_scenes::Open(scene);
  Frames(1);
}

host::Pixels Driver::Picture() {
  // Made for the first picture and then kept, so a run that takes none does without a renderer.
  if (!renderer) renderer = std::make_unique<host::OffscreenRenderer>();
  return renderer->Capture();
}
