// Reading authored clips.
#include <map>
#include <mutex>
#include <unordered_map>

#include "host/animation/clip.h"
#include "host/animation/curve_json.h"
#include "host/assets/assets.h"
#include "host/assets/loaded.h"
#include "host/core/background.h"
#include "host/json/json.h"
#include "host/storage/files.h"

namespace host {
namespace {

/// The properties that a name in a clip's file stands for.
const std::vector<Property>& PropertiesNamed(const std::string& name) {
  using enum Property;
  static const std::map<std::string, std::vector<Property>> kProperties = {
      {"position", {PositionX, PositionY}},
      {"x", {PositionX}},
      {"y", {PositionY}},
      {"z", {PositionZ}},
      {"scale", {ScaleX, ScaleY}},
      {"scaleX", {ScaleX}},
      {"scaleY", {ScaleY}},
      {"rotation", {RotationZ}},
      {"rotationX", {RotationX}},
      {"rotationY", {RotationY}},
      {"color", {Red, Green, Blue}},
      {"alpha", {Alpha}},
      {"groupAlpha", {GroupAlpha}},
      {"fill", {Fill}},
      {"active", {Active}},
  };
  const auto found = kProperties.find(name);
  if (found == kProperties.end()) throw JsonError("Unknown property: " + name);
  return found->second;
}

void ReadTracks(Clip& clip, const Json& tracks, const std::string& path, Ease outerEase) {
  const Ease ease = tracks["ease"].IsNull() ? outerEase : EaseNamed(tracks["ease"].AsString());
  for (const auto& [name, value] : tracks.AsObject()) {
    if (name == "ease" || name == "about" || (name == "loop" && path.empty())) continue;
    if (value.IsObject()) {
      ReadTracks(clip, value, path.empty() ? name : path + "/" + name, ease);
      continue;
    }
    const std::vector<Property>& properties = PropertiesNamed(name);
    const std::vector<Curve> curves = ReadCurves(value, properties.size(), name == "active" ? Ease::Step : ease);
    for (std::size_t i = 0; i < curves.size(); ++i) clip.AddCurve(properties[i], curves[i], path);
  }
}

/// The clips that a thread read ahead, by file, each taken once it is loaded.
struct ClipsAhead {
  std::mutex mutex;
  std::unordered_map<std::string, Ref<Clip>> clips;
};

ClipsAhead& Ahead() {
  static ClipsAhead ahead;
  return ahead;
}

Ref<Clip> TakeReadAhead(const std::string& file) {
  ClipsAhead& ahead = Ahead();
  const std::scoped_lock lock(ahead.mutex);
  const auto found = ahead.clips.find(file);
  if (found == ahead.clips.end()) return nullptr;
  Ref<Clip> clip = std::move(found->second);
  ahead.clips.erase(found);
  return clip;
}

}  // namespace

Ref<Clip> Clip::Load(std::string_view path) {
  const std::string name = std::string(path) + ".json";
  const auto file = assets::Find(name);
  if (!file) return nullptr;
  // A loaded clip never changes, so all who play it share it: a list of tiles would otherwise read its file for each.
  return LoadOnce<Clip>(*file, [&]() -> Ref<Clip> {
    if (Ref<Clip> clip = TakeReadAhead(*file)) return clip;
    const std::optional<Json> definition = assets::ReadJson(name);
    return definition ? FromJson(assets::NameOf(name), *definition) : nullptr;
  });
}

void Clip::ReadAhead(std::string_view folder) {
  ClipsAhead& ahead = Ahead();
  // Each as its file and its name, found here, so that the thread does not read the asset folder's index.
  std::vector<std::pair<std::string, std::string>> toRead;
  for (std::string& file : assets::FilesUnder(folder, ".json")) {
    std::string name = assets::NameOf(file);
    toRead.emplace_back(std::move(file), std::move(name));
  }
  background::StartLasting([&ahead, toRead = std::move(toRead)] {
    for (const auto& [file, name] : toRead) {
      Ref<Clip> clip;
      try {
        const Json definition = Json::Parse(files::Read(file));
        // An animator's states are no clip.
        if (!definition["states"].IsNull()) continue;
        clip = FromJson(name, definition);
      } catch (const std::exception&) {
        // Left to its loading, which reports it.
        continue;
      }
      const std::scoped_lock lock(ahead.mutex);
      ahead.clips.emplace(file, std::move(clip));
    }
  });
}

Ref<Clip> Clip::FromJson(std::string name, const Json& definition) {
  const auto clip = New<Clip>(std::move(name));
  try {
    clip->SetLoops(definition["loop"].BoolOr(false));
    ReadTracks(*clip, definition, "", Ease::Linear);
  } catch (const std::exception& failure) {
    throw JsonError("The clip " + clip->Name() + " is malformed. " + failure.what());
  }
  return clip;
}

}  // namespace host
