/*
 * Turns written keys into parallel curves. Each key is first read as one `WideKey` with a value
 * for every curve, then dealt out into columns that share its time and ease. Building each `Curve`
 * from its column checks the order of the keys.
 */
#include "host/animation/curve_json.h"

#include "host/core/math.h"
#include "host/json/json.h"

namespace host {
namespace {

constexpr std::pair<std::string_view, Ease> kEases[] = {
    {"linear", Ease::Linear},   {"smooth", Ease::Smooth}, {"in", Ease::In},
    {"out", Ease::Out},         {"back", Ease::Back},     {"windup", Ease::Windup},
    {"elastic", Ease::Elastic}, {"bounce", Ease::Bounce}, {"step", Ease::Step}};

struct WideKey {
  float time = 0;
  std::vector<float> values;
  Ease ease;
};

void AddPart(WideKey& key, const Json& part, std::size_t count) {
  if (part.IsBool()) {
    key.values.push_back(part.AsBool() ? 1 : 0);
  } else if (!part.IsString()) {
    key.values.push_back(part.AsFloat());
  } else if (const auto color = Color::FromHex(part.AsString()); color && count >= 3) {
    // A colour replaces the values read before it in the key. With three curves the resize drops
    // its alpha.
    key.values = {color->r / 255.f, color->g / 255.f, color->b / 255.f, color->a / 255.f};
    key.values.resize(count);
  } else {
    // With fewer than three curves a colour also lands here, and throws as an unknown ease.
    key.ease = EaseNamed(part.AsString());
  }
}

WideKey ReadKey(const Json& written, std::size_t count, Ease defaultEase) {
  WideKey key{.time = written.At(0).AsFloat(), .ease = defaultEase};
  for (std::size_t i = 1; i < written.AsArray().size(); ++i) AddPart(key, written.At(i), count);
  // The cast makes a copy, since `assign` must not be given a reference to an element of the
  // vector it overwrites.
  if (key.values.size() == 1) key.values.assign(count, float(key.values.front()));
  if (key.values.size() != count) throw JsonError("Wrong number of values in the key " + written.Dump());
  return key;
}

}  // namespace

Ease EaseNamed(std::string_view name) {
  for (const auto& [easeName, ease] : kEases) {
    if (easeName == name) return ease;
  }
  throw JsonError("Unknown ease: " + std::string(name));
}

std::vector<Curve> ReadCurves(const Json& keys, std::size_t count, Ease defaultEase) {
  // A bare 5 is read as `[[0, 5]]`. The wrapped value is an array, so this recurs only once.
  if (!keys.IsArray()) return ReadCurves(Json::Array{Json(Json::Array{0, keys})}, count, defaultEase);
  std::vector<std::vector<Key>> columns(count);
  for (const Json& written : keys.AsArray()) {
    const WideKey key = ReadKey(written, count, defaultEase);
    for (std::size_t i = 0; i < count; ++i) {
      columns[i].push_back({.time = key.time, .value = key.values[i], .ease = key.ease});
    }
  }
  return {columns.begin(), columns.end()};
}

}  // namespace host
