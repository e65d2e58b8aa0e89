#pragma once
// The food table's content: the table cloth, plate, lid and the player's
// seat, the default dishes in their colours, the three clip stand-ins'
// pictures and the scene file that lays them out ("food/FoodScene.json").
#include <vector>

#include "app/tools/FormsContent.h"

namespace content {

std::vector<ContentFile> FoodFiles();

}  // namespace content
