// What a view needs: its base, the factory, the common wrappers, sprites, clips and routines.
#pragma once

#include "framework/command_kit.h"
#include "framework/effects/animations.h"
#include "framework/entities/asset_caches.h"
#include "framework/entities/button.h"
#include "framework/entities/canvas.h"
#include "framework/entities/factory.h"
#include "framework/entities/image.h"
#include "framework/entities/text.h"
#include "framework/views/interfaces.h"
#include "framework/views/prefab.h"
