// What a command needs: the bases, the runner, routines and their waits.
#pragma once

#include "framework/debug.h"
#include "framework/events/coroutine.h"
#include "framework/events/scriptable_event.h"
#include "framework/events/scriptable_pipeline.h"
#include "host/core/scope_exit.h"
#include "host/scene/frame_time.h"
#include "host/scene/routine.h"
