#pragma once
// The scene flow's song downloader for tests: no map and no failure reason.
// Doubles that fetch or record derive from it and override what they use.
#include <string>

#include "base/sceneflow/SceneFlowServices.h"

namespace game::test {

class SongDownloaderDouble : public ISongDownloader {
 public:
  engine::GameObject* GetMap(const Song&) override { return nullptr; }
  std::string LastFailure() const override { return ""; }
};

}  // namespace game::test
