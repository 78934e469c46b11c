// What an elixir offer asks of the screen or command that made it.
#pragma once

#include "host/core/ref.h"

class BaseObject;
class Elixir;

/// When the player takes the offer, `UseElixir` runs first, and `ElixirUpdate` once the server call has been sent.
class IMElixirUpdatable {
 public:
  virtual ~IMElixirUpdatable() = default;

  /// Shows the elixir's effect. `param` is the reward or chest that the server answered with, if it did.
  virtual IMElixirUpdatable& ElixirUpdate(const Ref<Elixir>& elixir, const Ref<BaseObject>& param) = 0;
  /// Books the use in the client's own state.
  virtual IMElixirUpdatable& UseElixir(const Ref<Elixir>& elixir) = 0;
};
