#pragma once
// The demo achievements and the demo challenge: the collection (every kind
// of condition filter at least once, a hidden and a lost-game achievement,
// counting ones, rewards), the three-task challenge "first-steps" and the
// achievements' pictures.
#include <vector>

#include "app/tools/FormsContent.h"

namespace content {

// The event the neon-stride stage's clip fires as the song's drop begins.
inline constexpr const char* kStageCheerEvent = "pal-cheer";

std::vector<ContentFile> AchievementFiles();

}  // namespace content
