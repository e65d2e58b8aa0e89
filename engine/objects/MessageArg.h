#pragma once
// The one optional argument a message or a scene-bound listener carries.
#include <string>
#include <variant>

#include "engine/objects/Ref.h"

namespace engine {

using MessageArg = std::variant<std::monostate, int, float, std::string, bool, Ref<Object>>;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

}  // namespace engine
