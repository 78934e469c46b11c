// For the calls of the first run that no button can repeat.
#pragma once

#include "framework/command_kit.h"
#include "net/hooks.h"

/// Makes and runs a call, again and again until one succeeds; `call` is that one in the end. Once the menus exist there
/// is no second try, as a reload makes up for the failure.
template <class Call, class... Arguments>
Routine iRunUntilAnswered(Ref<Call>* call, Arguments... arguments) {
  constexpr float kRetrySeconds = 3;
  while (true) {
    *call = New<Call>(arguments...);
    const bool answered = co_await (*call)->Run();
    if (answered || (NetHooks::menusExist && NetHooks::menusExist())) co_return;
    co_await WaitSeconds(kRetrySeconds);
  }
}

/// The same for a caller who has no use for the call.
template <class Call, class... Arguments>
Routine iRepeatUntilAnswered(Arguments... arguments) {
  Ref<Call> call;
  const Routine tries = iRunUntilAnswered(&call, arguments...);
  co_await tries;
}
