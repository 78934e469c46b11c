// What greets the player once the menus have loaded: the medals not seen yet, and the gifts.
#pragma once

#include <vector>

#include "framework/events/on_load_event.h"

class Reward;

class EVENT_NOT_SEEN_MEDALS final : public AmOnLoadEvent {
 public:
  bool ShouldBeCreated() override;
  /// One reward for each medal not seen, in the medals' order.
  static std::vector<Ref<Reward>> Content();

 private:
  void ScriptedEvent() override;
};

class EVENT_NOT_SEEN_GIFTS final : public AmOnLoadEvent {
 public:
  /// A missing list and an empty one alike are nothing to show.
  bool ShouldBeCreated() override;
  static std::vector<Ref<Reward>> Content();

 private:
  void ScriptedEvent() override;
};

/// Last week's rewarded players of the world. Ready to be shown, though a load greets the player with the medals and
/// the gifts alone.
class EVENT_NOT_SEEN_LAST_WEEK_RANKS final : public AmOnLoadEvent {
 public:
  bool ShouldBeCreated() override;

 private:
  void ScriptedEvent() override;
};

/// The same for the player's country.
class EVENT_NOT_SEEN_LAST_WEEK_RANKS_BY_COUNTRY final : public AmOnLoadEvent {
 public:
  bool ShouldBeCreated() override;

 private:
  void ScriptedEvent() override;
};

namespace load_notices {

/// The first notice lies on top; the last one shown leads back to the menus, the others each uncover the next.
void ShowAll();

}  // namespace load_notices
