// Keyframe clips: curves bound to properties of a node and its descendants.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/animation/curve.h"
#include "host/core/ref.h"

class Json;

namespace host {

class Node;

/// Colours, alphas and fills run from 0 to 1; a node is active from 0.5 up.
enum class Property {
  PositionX,
  PositionY,
  PositionZ,
  ScaleX,
  ScaleY,
  ScaleZ,
  RotationX,
  RotationY,
  RotationZ,
  Red,
  Green,
  Blue,
  Alpha,
  GroupAlpha,
  Fill,
  Active
};

class Clip final : public Shared {
 public:
  explicit Clip(std::string name = "") : name(std::move(name)) {}

  /// Reads the asset at a path such as "animations/clock/clockTick", and names it after the last part of that path.
  /// Empty when there is none; throws for a malformed one. Those who load one file while it is held share one clip,
  /// which is not to be changed then.
  static Ref<Clip> Load(std::string_view path);
  /// Reads the clips under a folder, such as "animations", on a thread of its own, so that loading one later reads
  /// no file: a screen that loads dozens would spend an eighth of its building parsing them. One loaded before it is
  /// read is read then.
  static void ReadAhead(std::string_view folder);
  /// From the format that docs/assets.md describes.
  static Ref<Clip> FromJson(std::string name, const Json& definition);

  const std::string& Name() const { return name; }
  /// The time of its last key, in seconds.
  float Length() const { return length; }
  /// Whether it loops when the player's wrap mode is the default.
  bool Loops() const { return loops; }
  void SetLoops(bool on) { loops = on; }

  /// `path` names a descendant of the animated node, or is empty for that node itself.
  void AddCurve(Property property, Curve curve, std::string path = "");

  /// Moves a play time on by a step, either way. False when that brings it to an end, where it then stands exactly.
  bool Advance(double& time, double step, bool looping) const;

  /// Gives the nodes their values at that time. Curves whose node or graphic is not there are passed over.
  void Apply(Node& root, float time) const;

 private:
  struct Track {
    std::string path;
    Property property;
    Curve curve;
  };

  std::string name;
  std::vector<Track> tracks;
  float length = 0;
  bool loops = false;
};

}  // namespace host
