// The place of a frame-rate display, which the shipped game leaves empty.
#pragma once

#include "host/scene/behaviour.h"

class MFPS final : public host::Behaviour {};
