#pragma once
// base/ stands under the game: the engine and the platform only.
#include "engine/time/Time.h"
#include "platform/Device.h"
#include "base/time/Zone.h"
#include "content/songs/Song.h"
