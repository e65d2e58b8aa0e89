#pragma once
// The play's lucky item settings, one entry per controller, read from the
// game's data ("luckyitems/LuckyItemSettings"). The text comes from a file
// that mods and downloads could replace: a bad entry is skipped with a note,
// a bad text gives no lucky items.
#include <string>
#include <utility>
#include <vector>

#include "progression/rewards/LuckyItem.h"

namespace game {

struct LuckyItemSettings {
  static constexpr const char* kResourcePath = "luckyitems/LuckyItemSettings";

  struct Entry {
    LuckyItemInfo info;
    float speedRate = 2;  // the star's fall speed as a multiple of the note speed
    // The star's chances by the player's health (percent thresholds and chances).
    int percentHp1 = 70;
    int percentHp2 = 30;
    int probabilityHp[3] = {2, 5, 10};
    // The star's hops: beats between them and its sideways speed (world units a second).
    int numBpmChangeLane = 0;
    float speedChangeLane = 3;
  };

  // `error` names what was refused (empty when everything read).
  static std::vector<Entry> Read(const std::string& text, std::string& error);
  // The shipped settings; none without the file.
  static std::vector<Entry> Load();
};

}  // namespace game
