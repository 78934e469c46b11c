// The options of a tapped card: its icon, and two buttons over it.
#pragma once

#include <string>

#include "framework/view_kit.h"
#include "host/scene/handle.h"

class Item;
class PButtonText;
class OutsidePressWatcher;

/// One pop-up serves every card of the dojo: a tap binds it, places it on the card and shows it. A press anywhere
/// closes it 0.2 s later, unless that press was on a card, which marks it as clicked in time.
class PCBOptions final : public AMPrefab<PCBOptions>, public IMUpdatable {
 public:
  using AMPrefab::AMPrefab;

  PCBOptions& SetSharedData(Ref<Item> sharedData);
  PCBOptions& SetTopText(std::string value);
  PCBOptions& SetBottomText(std::string value);
  PCBOptions& SetUseEvent(Ref<AMScriptableEvent> scriptedEvent);
  PCBOptions& SetInfoEvent(Ref<AMScriptableEvent> scriptedEvent);

  /// With a click, and its clip.
  PCBOptions& Show();
  /// The icon and the level of the bound item.
  void Update() override;

  PCBOptions& ClickedOnPCBable();
  bool HasClickedOnPCBable() const { return clickedOnPCBable; }
  /// Yes: shows the buttons, chooses the lower one's look and drops the mark 0.2 s later. No: closes it now.
  PCBOptions& TrackIfPressed(bool track);
  /// Closed: buttons hidden and their pressed latches cleared, at (0, 0), root off.
  PCBOptions& Close();

  /// Where it was last redrawn, also once it is closed.
  Vec2 GetPosition() const { return position; }
  /// Empty while no item is bound.
  std::string GetItemId() const;

  PCBOptions& HideUse();
  PCBOptions& ShowUse();
  PCBOptions& HideInfo();
  PCBOptions& ShowInfo();
  PCBOptions& ForceUse();
  bool ClickedOnUse() const;
  bool ClickedOnInfo() const;

  const Ref<PButtonText>& Use() const { return use; }
  const Ref<PButtonText>& Info() const { return info; }

  static inline Vec2 position;

 private:
  friend class OutsidePressWatcher;

  void RenderPipeline() override;
  /// One pass of the close rule; each pass starts the next.
  Routine iCloseOnPressAnywhere();
  Routine iTrack();
  void ChooseInfoLook();

  Ref<MImage> background;
  Ref<MImage> options;
  Ref<MText> level;
  Ref<PButtonText> use;
  Ref<PButtonText> info;
  Ref<Item> item;
  Ref<MCanvas> optionsHolder;
  bool clickedOnPCBable = false;
  /// The close rule runs on a behaviour of its own, so that a reload, which stops the shared runner, leaves it be.
  host::Handle<OutsidePressWatcher> watcher;
  Routine tracking;
};
