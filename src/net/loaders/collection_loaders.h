// The calls that each load one field of the domain cache.
#pragma once

#include "net/calls/call_bases.h"
#include "net/loaders/cache_update.h"

/// An answer without the field's content fails the call and leaves the cache as it was.
class CacheLoader : public AmServerDependantCall {
 protected:
  // Writes the payload of a successful answer into one field of the cache. T is the payload type
  // the request was made for, and Field is deduced on its own, so the two may differ as long as
  // SetRequired accepts the pair. The field is bound by reference and written only when the answer
  // is handled, so pass something that outlives the request, such as a member of the cache, not a
  // local variable.
  template <class T, class Field>
  void LoadInto(const Ref<MRequest<T>>& request, Field& field, Action<T> onFailure = nullptr) {
    // Holds the call as a plain pointer and the field as a reference, and owns neither, so both
    // must still exist when the handler runs.
    const auto onSuccess = [this, &field](MRequest<T>& answered) {
      // Goes through Store instead of assigning the field here, so that the write is made on a
      // CacheUpdate and content that is missing can be turned down there.
      Store([&](CacheUpdate& update) { update.SetRequired(field, answered.getParram()); });
    };
    // The failure handler was taken by value and is not needed here again, so it is moved on. Left
    // out by the caller, it is null.
    Send(request, onSuccess, std::move(onFailure));
  }

  /// For a field from which others follow.
  template <class T>
  void LoadWith(const Ref<MRequest<T>>& request, void (CacheUpdate::*set)(const Payload<T>&)) {
    // The setter is captured by value because the parameter is gone once LoadWith returns. It
    // receives the payload unchecked, and a payload can be empty: a null Ref for a record, an
    // optional without a value for a list. The setter itself therefore has to deal with missing
    // content.
    Send(request, [this, set](MRequest<T>& answered) {
      // The parentheses around the member pointer are needed, as a call binds more tightly than
      // the operator that applies the pointer.
      Store([&](CacheUpdate& update) { (update.*set)(answered.getParram()); });
    });
  }

  // The functions that LoadInto and LoadWith pass here refer to their own local variables and to
  // the answer. They must be run before Store returns and never be kept for later, or those
  // references would dangle.
  void Store(const std::function<void(CacheUpdate&)>& write);
};

/// When it fails, it shows nothing and starts no reload, as it is the first step of one.
class SERVER_EVENT_GET_MY_PLAYER final : public CacheLoader {
  // These overrides stand for the transports: REST, the older socket and the socket. They are
  // private, so outside code reaches them through a base class and cannot pick a transport by
  // calling one directly.
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

// What the player owns and has reached.

class SERVER_EVENT_GET_MY_ABILITIES final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

// Covers what the player owns, while SERVER_EVENT_GET_ALL_CHARACTERS loads the catalogue. Skins,
// belts and abilities are split in the same way, so a screen that needs both has to run both
// calls.
class SERVER_EVENT_GET_MY_CHARACTERS final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

class SERVER_EVENT_GET_MY_SKINS final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

class SERVER_EVENT_GET_MY_BELTS final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

// Free chests and medal chests have loaders of their own, so a caller that wants those as well has
// to run more than this one.
class SERVER_EVENT_GET_MY_CHESTS final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

class SERVER_EVENT_GET_MY_FREE_CHESTS final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

class SERVER_EVENT_GET_MY_MEDAL_CHESTS final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

class SERVER_EVENT_GET_MY_DAILY_REWARDS final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

class SERVER_EVENT_GET_MY_ELIXIRS final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

class SERVER_EVENT_GET_MY_TOURNAMENTS final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

/// What the all-progress screen shows of each belt. REST has it only in the start-up bundle.
class SERVER_EVENT_GET_MY_TOURNAMENTS_INFO final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

class SERVER_EVENT_GET_MY_AIS final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

class SERVER_EVENT_GET_MY_ACHIEVEMENTS final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

class SERVER_EVENT_GET_MY_PRESETS final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

class SERVER_EVENT_GET_MY_MEDALS final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

class SERVER_EVENT_GET_MY_GIFTS final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

class SERVER_EVENT_GET_SHOP final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

// The catalogues.

class SERVER_EVENT_GET_CHEST_DEFFINITIONS final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

class SERVER_EVENT_GET_ALL_ABILITIES final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

class SERVER_EVENT_GET_ALL_SKINS final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

class SERVER_EVENT_GET_ALL_BELTS final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

class SERVER_EVENT_GET_ALL_CHARACTERS final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

// The rankings.

class SERVER_EVENT_GET_PLAYERS_RANKS final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

class SERVER_EVENT_GET_COUNTRIES_RANKS final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

class SERVER_EVENT_GET_PLAYERS_RANKS_WEEKLY final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

// Neither this class nor CacheLoader declares a constructor or a field, so the caller cannot hand
// over a country here. Whatever the request depends on has to come from state kept elsewhere.
class SERVER_EVENT_GET_RANKS_IN_COUNTRY_RANKS final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

class SERVER_EVENT_GET_TOP10PLAYERSINCOUNTRY_RANKS_WEEKLY final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

class SERVER_EVENT_GET_LAST_WEEK_RANKS final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

class SERVER_EVENT_GET_LAST_WEEK_RANKS_BY_COUNTRY final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

class SERVER_EVENT_GET_LAST_SEASON_PLAYERS_RANKS final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

class SERVER_EVENT_GET_LAST_SEASON_COUNTRIES_RANKS final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

class SERVER_EVENT_GET_RANK_RESET_DATE final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

// Languages.

class SERVER_EVENT_GET_LANGUAGES final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

/// Sends nothing: the game shows its own texts in every language. Over the line protocol it finishes a frame later.
class SERVER_EVENT_GET_TRANSLATION final : public CacheLoader {
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
  // Static, with the call passed as an owning reference. The coroutine keeps its own copy of that
  // reference, so the call stays alive until the routine ends, even if the starter lets go of it
  // before the next frame. A member coroutine would hold only a plain pointer.
  static Routine iCallServerOld(Ref<SERVER_EVENT_GET_TRANSLATION> self);
};
