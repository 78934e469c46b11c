/*
 * Turns keyframe curves into values on nodes. AddCurve collects the tracks and stretches the
 * length to the longest curve, Advance moves a play time within that length, and Apply samples
 * each curve at that time and sets the result on the node its path leads to. The play time belongs
 * to the caller, so several players can share one clip.
 */
#include "host/animation/clip.h"

#include <algorithm>
#include <cmath>

#include "host/scene/node.h"
#include "host/ui/canvas.h"
#include "host/ui/image.h"

namespace host {
namespace {

/// Sums of frame times are a hair off, which must not cost a clip one more frame.
constexpr double kEndTolerance = 1e-5;

/// The vector with the component replaced that the property stands for; `x` is the property of its first.
Vec3 With(Vec3 vector, Property x, Property property, float value) {
  // Needs the x, y and z of a kind to stand together in Property: ScaleY less ScaleX is 1, the
  // index of y.
  vector[int(property) - int(x)] = value;
  return vector;
}

void SetChannel(Node& node, std::uint8_t Color::*channel, float level) {
  auto* graphic = node.Get<Graphic>();
  if (!graphic) return;
  Color color = graphic->GetColor();
  // A level of 0.5 gives 127.5, which rounds to 128.
  color.*channel = ToByte(std::round(level * 255));
  graphic->SetColor(color);
}

void Set(Node& node, Property property, float value) {
  using enum Property;
  switch (property) {
    case PositionX:
    case PositionY:
    case PositionZ:
      return node.SetPosition(With(node.Position(), PositionX, property, value));
    case ScaleX:
    case ScaleY:
    case ScaleZ:
      return node.SetScale(With(node.Scale(), ScaleX, property, value));
    case RotationX:
    case RotationY:
    case RotationZ:
      return node.SetRotation(With(node.Rotation(), RotationX, property, value));
    case Red:
      return SetChannel(node, &Color::r, value);
    case Green:
      return SetChannel(node, &Color::g, value);
    case Blue:
      return SetChannel(node, &Color::b, value);
    case Alpha:
      return SetChannel(node, &Color::a, value);
    case GroupAlpha:
      return node.GetOrAdd<CanvasGroup>().SetAlpha(value);
    case Fill:
      if (auto* image = node.Get<Image>()) image->SetFillAmount(value);
      return;
    case Active:
      return node.SetActive(value >= 0.5f);
  }
}

}  // namespace

void Clip::AddCurve(Property property, Curve curve, std::string path) {
  length = std::max(length, curve.Length());
  tracks.push_back({std::move(path), property, std::move(curve)});
}

bool Clip::Advance(double& time, double step, bool looping) const {
  time += step;
  if (looping && length > 0) {
    // Rounding down wraps both ways: with a length of 2, a time of 5 becomes 1, and -0.5 becomes
    // 1.5.
    time -= std::floor(time / length) * length;
    return true;
  }
  // A step of 0 meets neither condition, so a clip does not end while time stands still.
  const bool ended = (step > 0 && time >= length - kEndTolerance) || (step < 0 && time <= kEndTolerance);
  if (ended) time = step > 0 ? length : 0;
  return !ended;
}

void Clip::Apply(Node& root, float time) const {
  for (const Track& track : tracks) {
    if (Node* node = root.Find(track.path)) Set(*node, track.property, track.curve.At(time));
  }
}

}  // namespace host
