#pragma once
// The letter game's content: a picture a letter (A to Z and the question
// mark, named as the game looks them up) and the text lists it draws from.
#include <vector>

#include "app/tools/FormsContent.h"

namespace content {

std::vector<ContentFile> TextGameFiles();

}  // namespace content
