#pragma once
// The collections built into the game: the character manager with its three
// role collections, the five cosmetic kinds' lists (the shipped looks and one
// more of each), and the character test records.
#include <string>
#include <vector>

#include "app/tools/FormsContent.h"

namespace content {

std::vector<ContentFile> CollectionFiles(const std::vector<std::string>& songIds);

}  // namespace content
