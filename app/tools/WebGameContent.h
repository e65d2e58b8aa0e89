#pragma once
// The web games: a small page that reports its taps to the game, packaged
// with the game and served by the content server, and the served list with
// a good entry, one whose digest does not match and two the game refuses.
#include <vector>

#include "app/tools/FormsContent.h"

namespace content {

std::vector<ContentFile> PackagedWebGameFiles();
std::vector<ContentFile> ServedWebGameFiles();

}  // namespace content
