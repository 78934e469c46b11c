// A number that changes over time.
#pragma once

#include <vector>

namespace host {

/// How a curve gets from one key to the next. `Hermite` follows the keys' tangents; the others ignore them.
enum class Ease { Hermite, Linear, Smooth, In, Out, Back, Windup, Elastic, Bounce, Step };

struct Key {
  float time = 0;
  float value = 0;
  /// Slopes, in units a second.
  float inTangent = 0;
  float outTangent = 0;
  /// The way to the next key.
  Ease ease = Ease::Hermite;
};

class Curve {
 public:
  Curve() = default;
  /// Throws unless the keys are in order of time.
  explicit Curve(std::vector<Key> keys);

  /// Two keys with flat tangents, so that the value eases in and out.
  static Curve Eased(float seconds, float from, float to);
  /// Two keys whose tangents are the slope between them, so that the value changes at an even rate.
  static Curve Even(float seconds, float from, float to);

  /// Exactly a key's value at its time; before the first key and after the last, theirs. An empty curve gives 0.
  float At(float time) const;
  /// The time of the last key.
  float Length() const { return keys.empty() ? 0 : keys.back().time; }
  const std::vector<Key>& Keys() const { return keys; }

 private:
  std::vector<Key> keys;
};

}  // namespace host
