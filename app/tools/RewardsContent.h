#pragma once
// The demo rewards: the seven-day login bonus of the hub (coins, tickets, a
// partner, a note skin, a health bar), a second bonus that never opened, the
// advertising reward pool, the coin and ticket pictures, and the event list's
// next mark.
#include <vector>

#include "app/tools/FormsContent.h"

namespace content {

std::vector<ContentFile> RewardFiles();

}  // namespace content
