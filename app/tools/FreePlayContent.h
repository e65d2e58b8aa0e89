#pragma once
// The free-play screen's row pictures: the song row's card and the unlock
// notice row's banner.
#include <vector>

#include "app/tools/FormsContent.h"

namespace content {

std::vector<ContentFile> FreePlayFiles();

}  // namespace content
