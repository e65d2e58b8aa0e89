/*
 * Defines the destructor here, which releases the behaviour's hold on its routines.
 */
#include "engine/objects/Behaviour.h"

namespace engine {

Behaviour::~Behaviour() = default;

}  // namespace engine
