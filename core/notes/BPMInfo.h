#pragma once
// The tempo span record is the beat ticker's.
#include "core/timing/BPMInfo.h"
