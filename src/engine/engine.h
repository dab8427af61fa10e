// What most game code needs of the engine, in one include. For source files; headers name what they use.
#pragma once

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/assets/assets.h"
#include "engine/assets/localization.h"
#include "engine/core/singleton.h"
#include "engine/core/strings.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/io/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
