// Opening and closing the dojo's content boxes.
#pragma once

#include <string>

#include "framework/command_kit.h"
#include "framework/views/interfaces.h"

class PCBNotification;

/// A toggle: it opens its box, closing the one opened last, or closes its own box if that is open. It also clears the
/// unseen marks of a catalogue: `domain` "a", "s", "c" or "e"; anything else clears none.
class EVENT_CONTENTBOX_OPEN final : public AMScriptableEvent {
 public:
  /// The first of these ever made names the box that counts as opened last.
  EVENT_CONTENTBOX_OPEN(Ref<IMStackable> contentBox, Ref<PCBNotification> notification, std::string domain);

  /// The box opened last. It stays when that box is closed.
  static const Ref<IMScrollable>& Current() { return current; }

 private:
  void ScriptedEvent() override;
  static void ClearUnseen(const std::string& domain);

  Ref<IMStackable> contentBox;
  Ref<PCBNotification> notification;
  std::string domain;

  static inline Ref<IMScrollable> current;
};

/// Closes the box, if one is given, and the card options.
class EVENT_CONTENTBOX_CLOSE final : public AMScriptableEvent {
 public:
  explicit EVENT_CONTENTBOX_CLOSE(Ref<IMStackable> contentBox) : contentBox(std::move(contentBox)) {}

 private:
  void ScriptedEvent() override;

  Ref<IMStackable> contentBox;
};
