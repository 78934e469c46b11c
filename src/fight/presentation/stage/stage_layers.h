// How the four pictures of a stage are named and hung.
#pragma once

#include <string>

#include "host/core/math.h"
#include "host/core/ref.h"

namespace host {
class Sprite;
}
class MEntity;
class MImage;

namespace stage_layers {

/// Each follows the map's name to make the name of a sprite.
inline constexpr const char* kThirdPlan = "/bg_third_plan";
inline constexpr const char* kSecondPlan = "/bg_second_plan";
inline constexpr const char* kFirstPlan = "/bg_first_plan";
inline constexpr const char* kForeground = "/bg_foreground";

/// A stage's pictures hold fewer pixels than the units that they are laid out in, as the fight's wide view shows much
/// of them: about as many pixels of them as of the screen, and no more memory than the four must take.
inline constexpr float kPixelsPerUnit = 0.72f;

/// Shows the picture at its size in stage units. Nothing changes without one.
MImage& PutOn(MImage& layer, const Ref<host::Sprite>& sprite);

/// A picture on a canvas of its own, behind the fighters.
Ref<MImage> HangBehind(const Ref<MEntity>& stage, const std::string& canvasName, const std::string& name,
                       const Ref<host::Sprite>& sprite, Vec3 position, float scale);
/// The same, drawn over the fighters.
Ref<MImage> HangInFront(const Ref<MEntity>& stage, const std::string& canvasName, const std::string& name,
                        const Ref<host::Sprite>& sprite, Vec3 position, float scale);

}  // namespace stage_layers
