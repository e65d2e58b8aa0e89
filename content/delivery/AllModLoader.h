#pragma once
// A stage that changes while its song plays: a list of timed stage maps
// (templates "maps/<mapId>" of the built-in assets), a window of which is
// preloaded as hidden objects. Each frame of a play the music time is
// compared with the next entry's start; when it has passed, the current
// stage goes behind a short fade and the next one takes its characters and
// effects. A switch waits for the next stage to be loaded, and one whose
// stage cannot be had keeps the current one on show. The play controller
// waits for the first preload and shows the first entry; the map list comes
// with the song's stage map ("allModLoader" in its map file).
#include <string>
#include <vector>

#include "content/songs/TimingMap.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Dependency.h"
#include "engine/routines/Routine.h"

namespace game {

class GameController;

class AllModLoader : public engine::CopyableComponent<AllModLoader, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "AllModLoader"; }

  std::vector<TimingMap> listMapId;
  int mapPoolSize = 5;
  bool isLoadMapDone = false;
  int currentIndex = 0;
  bool isSwitching = false;

  void Start() override;
  void Update() override;

  // The entry shown now, and the one after it; none outside the list.
  TimingMap* GetCurrentMap();
  TimingMap* GetNextMap();
  // Shows the current entry's map and hands its parts to the play.
  void SetCurrentMap();
  engine::Routine PreloadMaps(bool showLoading);
  engine::Routine SwitchToNextMap();

  // The preload's loading line: "Loading map {0} - progress {1}".
  static std::string LoadingText(const std::string& mapId, float progress);

 private:
  GameController* Play() const;
  engine::Dependency<GameController> play_;
};

}  // namespace game
