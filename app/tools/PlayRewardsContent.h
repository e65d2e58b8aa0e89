#pragma once
// What a play offers beyond its notes: the skills the demo hero carries
// (healing, auto play, coin bonus) with their icons, and the lucky items'
// settings of the play scene.
#include <nlohmann/json.hpp>
#include <vector>

#include "app/tools/FormsContent.h"

namespace content {

// The hero's skill records, inline in its character record.
nlohmann::ordered_json DemoHeroSkills();
std::vector<ContentFile> PlayRewardFiles();

}  // namespace content
