#pragma once
// The settings screen's pictures: the panel, a row's plate, the check box's
// on and off frames (four frames side by side each), the arrow and the button.
// Boxes are drawn at half the size the screen shows them, so they scale evenly.
#include <vector>

#include "app/tools/FormsContent.h"

namespace content {

std::vector<ContentFile> SettingsScreenFiles();

}  // namespace content
