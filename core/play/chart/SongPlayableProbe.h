#pragma once
// Whether a downloaded song archive, already checked whole, plays: its stage
// map builds with every singer it names, the chart of the difficulty to
// play reads and its music is there and decodes. The queue's download asks it (`AssetDeliveryDownload::
// playableCheck`, set with the play scene) before it says the download
// succeeded, so a modder's slip is a failed download, not a success the play
// then calls damaged.
#include <string>

namespace game {

class Song;

class SongPlayableProbe {
 public:
  // Empty when the archive at `path` plays (or cannot be opened apart from
  // the open one, which the play itself then judges); else why not.
  static std::string WhyNot(const Song& song, const std::string& path);
};

}  // namespace game
