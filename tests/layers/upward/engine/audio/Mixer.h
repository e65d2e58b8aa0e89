#pragma once
// A layer fault the check must report: the engine reaching up into the game.
#include <vector>
#include "engine/audio/AudioClip.h"
#include "core/play/controller/GameController.h"
#include <content/songs/SongData.h>
#include "../../core/timing/BPMTick.h"
#include "Local.h"
