// The whole kit, for the source files that build screens.
#pragma once

#include "engine/engine.h"
#include "scenes/kit/item_card.h"
#include "scenes/kit/once.h"
#include "scenes/kit/person.h"
#include "scenes/kit/popup.h"
