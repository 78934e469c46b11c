// The comics before and after a boss.
#pragma once

#include "host/core/ref.h"
#include "host/scene/routine.h"

class Comic;
class PComic;

/// Plays it over everything else. The caller binds the command that hides it.
Ref<PComic> PlayBossComic(const Ref<Comic>& comic);
/// Waits until the comic is hidden. However it ends, the comic is destroyed.
Routine iUntilComicIsLeft(Ref<PComic> view);
