#pragma once
// The pictures of the pick-one lists and the selection hub: the row card,
// the lock, selected and in-use marks, the coin and voice badges, the
// preview stage's floor and the character test item frame.
#include <vector>

#include "app/tools/FormsContent.h"

namespace content {

std::vector<ContentFile> SelectionScreenFiles();

}  // namespace content
