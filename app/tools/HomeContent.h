#pragma once
// The pictures of the home screen and the mode hub: the game's logo and one
// card per story week of the build (its stage character on the week's
// colours), plus the card of a week without its own; and the first-start
// intro's frame and list.
#include <vector>

#include "app/tools/FormsContent.h"

namespace content {

std::vector<ContentFile> HomeScreenFiles();

}  // namespace content
