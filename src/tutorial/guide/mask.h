// The one pointing overlay of the guided lessons.
#pragma once

#include <string>

#include "framework/views/prefab.h"
#include "host/scene/routine.h"

class AMScriptableEvent;
class MButton;
class MCanvas;
class MEntity;
class MImage;
namespace host {
class Node;
}

/// An invisible sheet that catches taps where it has size, and a hand that points at what is to be tapped next. The
/// root is a world canvas of the overlays: x -1120 puts it over the dojo, 0 over the main page. Hand positions are in
/// units of the hand's own canvas, which is scaled by 15.
class PMask final : public AMPrefab<PMask> {
 public:
  using AMPrefab::AMPrefab;

  static constexpr float kCustomizationX = -1120;
  static constexpr float kHandCanvasScale = 15;
  /// Above every menu canvas, whatever the sheet's own order.
  static constexpr int kHandOrder = 20;

  // The sheet.
  PMask& SetAlpha(int alpha);
  /// Practically invisible, at alpha 1.
  PMask& BlankMaskSize(float width, float height);
  /// Opaque. The picture itself is not read.
  PMask& SetImage(const std::string& maskPath);
  PMask& SetScriptedEvent(Ref<AMScriptableEvent> scriptedEvent);
  PMask& SetScale(float scaleX, float scaleY);
  PMask& Show(int layer);
  PMask& Show() { return AMPrefab::Show(); }
  bool InCustomization() const;

  // The hand.
  PMask& LoopHand(float posX, float posY, float rotation, bool isOverlay);
  /// Over the dojo's item of the navigation bar, from the main page.
  PMask& LoopHandOverlay();
  /// Over the main page's item of the navigation bar, from the dojo.
  PMask& LoopHandOverlayHome();
  /// The hand loops on that control, wherever it is drawn: for the controls that the dojo places by itself.
  PMask& LoopHandAt(const MEntity& target, float rotation);
  PMask& SpawnSwipeHand(float posX, float posY, float rotation, bool left);
  /// At one of the main page's four chest slots, "0" to "3".
  PMask& SpawnChestHandAtChest(const std::string& slotId);
  PMask& MoveHandToBox();
  PMask& MoveHandToBoxInstant();
  PMask& MoveHandToUpgrade(int strike);
  PMask& MoveHandToUpgradeInstant(int strike);
  /// Keeps its clip running.
  PMask& HideHand();
  /// Above an equipped card of the dojo, 0 to 3 from the left.
  static float ReturnStrikeHandPosX(int strike);

  const Ref<MButton>& Sheet() const { return mask; }
  const Ref<MImage>& Hand() const { return hand; }
  const Ref<MCanvas>& HandCanvas() const { return handCanvas; }

 private:
  void RenderPipeline() override;
  PMask& PlayHand(const std::string& clip, bool loop);
  /// Where a node is drawn, from the mask's root, in the mask's units.
  Vec2 OffsetOf(const host::Node& target) const;
  void FollowNavigationBar();
  Routine iMoveHandToBox();
  Routine iMoveHandToUpgrade(int strike);

  Ref<MButton> mask;
  Ref<MImage> hand;
  Ref<MCanvas> handCanvas;
};
