#pragma once
#include "content/songs/Song.h"
#include "modes/piano/PianoSoundController.h"
#include "ui/toolkit/SceneController.h"
