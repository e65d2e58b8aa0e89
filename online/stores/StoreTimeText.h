#pragma once
// The one text form of the stores' times: "MM/dd/yyyy HH:mm", invariant,
// seconds dropped. A stored text of another form reads as no time, with a
// warning naming the key, so a damaged entry never stops a screen.
#include <optional>
#include <string>

#include "engine/text/DateTime.h"

namespace game {

std::string FormatStoreTime(const engine::DateTime& when);
std::optional<engine::DateTime> ParseStoreTime(const std::string& key, const std::string& text);

}  // namespace game
