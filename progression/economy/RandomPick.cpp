/*
 * Holds the one generator that shuffles use when given none.
 */
#include "progression/economy/RandomPick.h"

namespace game {

SystemRandom RandomPick::SharedRandom;

}  // namespace game
