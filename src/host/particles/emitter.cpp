/*
 * Turns one JSON definition into an `Emitter`, filling in defaults and throwing for values it
 * cannot use. Both `FromJson` forms run the same reader, which takes timing, motion and look in
 * turn. They differ in a single pointer: when it is null, sprites are loaded on the spot;
 * otherwise only their names are collected, and the caller passes them to `LoadSprites` later on
 * the main thread.
 */
#include "host/particles/emitter.h"

#include <algorithm>

#include "host/animation/curve_json.h"
#include "host/json/json.h"

namespace host {
namespace {

// A pair [2, 5] gives low 2 and high 5, and a single 3 gives 3 for both. The ends are not put in
// order, so low may be the greater.
Range ReadRange(const Json& value, float fallback = 0) {
  if (value.IsArray()) return {value.At(0).AsFloat(), value.At(1).AsFloat()};
  return {value.FloatOr(fallback), value.FloatOr(fallback)};
}

// Keeps a setting left out apart from one set to 0, which gives the range 0 to 0.
std::optional<Range> ReadOptionalRange(const Json& value) {
  return value.IsNull() ? std::nullopt : std::optional(ReadRange(value));
}

Vec2 ReadVector(const Json& value, Vec2 fallback = Vec2(0)) {
  return value.IsNull() ? fallback : Vec2(value.At(0).AsFloat(), value.At(1).AsFloat());
}

// A missing value becomes a list of one null, which lets the colour fall back to its default; an
// empty list stays empty.
Json::Array OneOrMany(const Json& value) { return value.IsArray() ? value.AsArray() : Json::Array(1, value); }

std::vector<Curve> ReadOverLife(const Json& keys, std::size_t count) {
  return ReadCurves(keys.IsNull() ? Json(1) : keys, count);
}

void ReadTiming(Emitter& emitter, const Json& definition, float effectSeconds) {
  emitter.start = definition["delay"].FloatOr(0);
  // A stated duration counts from the delay, not from the effect's start. Without one, a delay of
  // 0.5 in an effect of 2 seconds ends at 2, and a delay of 3 ends at 3, never before its own
  // start.
  emitter.end = emitter.start + definition["duration"].FloatOr(std::max(effectSeconds - emitter.start, 0.f));
  emitter.rate = definition["rate"].FloatOr(0);
  emitter.every = definition["every"].FloatOr(0);
  const Json& burst = definition["burst"];
  if (burst.IsArray()) {
    for (const Json& entry : burst.AsArray()) {
      // Burst times are relative to the delay: with a delay of 1, the entry [0.5, 5] emits 5
      // particles at 1.5.
      emitter.bursts.push_back({emitter.start + entry.At(0).AsFloat(), entry.At(1).AsInt()});
    }
  } else {
    // An emitter with no burst, rate or distance would show nothing, so it gets one particle at
    // its start.
    const bool flows = emitter.rate > 0 || emitter.every > 0;
    emitter.bursts.push_back({emitter.start, burst.IntOr(flows ? 0 : 1)});
  }
  emitter.life = ReadRange(definition["life"], 1);
  emitter.forever = definition["forever"].BoolOr(false);
  // Tests both ends, as the range may be given in reverse: [2, 0] is refused too.
  if (std::min(emitter.life.low, emitter.life.high) <= 0) throw JsonError("A life must be above 0");
}

void ReadMotion(Emitter& emitter, const Json& definition) {
  emitter.offset = ReadVector(definition["at"]);
  emitter.box = ReadVector(definition["box"]);
  emitter.radius = ReadRange(definition["radius"]);
  emitter.direction = ReadOptionalRange(definition["direction"]);
  emitter.speed = ReadRange(definition["speed"]);
  const Json& gravity = definition["gravity"];
  // A plain number pulls along negative y, so 9 becomes (0, -9); a pair is taken as it stands.
  emitter.gravity = gravity.IsNumber() ? Vec2(0, -gravity.AsFloat()) : ReadVector(gravity);
  emitter.drag = definition["drag"].FloatOr(0);
  emitter.orbit = ReadRange(definition["orbit"]);
  emitter.worldSpace = definition["world"].BoolOr(false);
  emitter.rotation = ReadRange(definition["rotation"]);
  emitter.spin = ReadRange(definition["spin"]);
}

/// Loads the sprites unless it is given where to name them.
void ReadLook(Emitter& emitter, const Json& definition, std::vector<std::string>* spriteNames) {
  for (const Json& name : OneOrMany(definition["sprite"])) {
    if (spriteNames) {
      spriteNames->push_back(name.AsString());
    } else {
      emitter.LoadSprites({name.AsString()});
    }
  }
  for (const Json& text : OneOrMany(definition["color"])) {
    const std::optional<Color> color = Color::FromHex(text.StringOr("#fff"));
    if (!color) throw JsonError("Not a colour: " + text.Dump());
    emitter.colors.push_back(*color);
  }
  // Sprites that are only named are not in the emitter yet, so the names are counted instead. An
  // empty list of colours is refused here as well.
  const bool spriteless = spriteNames ? spriteNames->empty() : emitter.sprites.empty();
  if (spriteless || emitter.colors.empty()) throw JsonError("There is nothing to choose from");
  emitter.blend = definition["additive"].BoolOr(false) ? Blend::Additive : Blend::Normal;
  emitter.size = ReadOptionalRange(definition["size"]);
  // Falls back to the emitter's own default, the middle at (0.5, 0.5).
  emitter.pivot = ReadVector(definition["pivot"], emitter.pivot);
  if (!definition["stretch"].IsNull()) emitter.stretch = definition["stretch"].AsFloat();
  // The counts are the curves each setting needs: x and y, then red, green and blue, then one for
  // alpha.
  emitter.scale = ReadOverLife(definition["scale"], 2);
  emitter.tint = ReadOverLife(definition["tint"], 3);
  emitter.alpha = ReadOverLife(definition["alpha"], 1).front();
}

Emitter Read(const Json& definition, float effectSeconds, std::vector<std::string>* spriteNames) {
  // Has to list every key that the three readers below use, so a new setting must be added here
  // too.
  definition.RequireOnly({"delay", "duration", "rate",     "every",     "burst",  "life",    "forever",
                          "at",    "box",      "radius",   "direction", "speed",  "gravity", "drag",
                          "orbit", "world",    "rotation", "spin",      "sprite", "color",   "additive",
                          "size",  "pivot",    "stretch",  "scale",     "tint",   "alpha"});
  Emitter emitter;
  ReadTiming(emitter, definition, effectSeconds);
  ReadMotion(emitter, definition);
  ReadLook(emitter, definition, spriteNames);
  return emitter;
}

}  // namespace

Emitter Emitter::FromJson(const Json& definition, float effectSeconds) {
  return Read(definition, effectSeconds, nullptr);
}

// `spriteNames` should come in empty: names are appended, and the test for a missing sprite looks
// at the whole list.
Emitter Emitter::FromJson(const Json& definition, float effectSeconds, std::vector<std::string>& spriteNames) {
  return Read(definition, effectSeconds, &spriteNames);
}

// Appends to the sprites already there, so an empty list changes nothing. Those loaded before a
// missing name stay in the emitter when it throws.
void Emitter::LoadSprites(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const Ref<Sprite> sprite = Sprite::Load("textures/" + name);
    if (!sprite) throw JsonError("There is no sprite " + name);
    sprites.push_back(sprite);
  }
}

}  // namespace host
