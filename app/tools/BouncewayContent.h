#pragma once
// The hop mode's content: the track's pictures (platform, floor strip, ball,
// road) and a lane-hop song record per demo song.
#include <vector>

#include "app/tools/FormsContent.h"

namespace content {

std::vector<ContentFile> BouncewayFiles();

}  // namespace content
