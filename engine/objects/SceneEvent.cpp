/*
 * Compiles the common event kinds once for other files to link.
 */
#include "engine/objects/SceneEvent.h"

namespace engine {

template class Event<>;
template class SceneEvent<>;
template class SceneEvent<int>;
template class SceneEvent<std::string>;

}  // namespace engine
