#pragma once
// A layer fault the check must report: the engine reaching up into the game.
#include <content/songs/SongData.h>
#include <vector>
#include "../../core/timing/BPMTick.h"
#include "Local.h"
#include "core/play/controller/GameController.h"
#include "engine/audio/AudioClip.h"
