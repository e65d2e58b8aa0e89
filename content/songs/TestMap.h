#pragma once
// The map preview harness: a stage map placed in a scene that the next play
// uses instead of the song's own, kept across scene loads. Its Test starts
// the play of a chosen song (debug builds only: it clears the cached song
// archives that count as expired, for which it sets the download expiry
// aside for a moment).
#include <memory>
#include <string>

#include "core/music/SongStreamVideoPlayer.h"
#include "engine/objects/Ref.h"
#include "ui/toolkit/SceneController.h"

namespace game {

class MapData;
class Song;

class TestMap : public SceneController {
 public:
  std::string TypeName() const override { return "TestMap"; }

  static inline TestMap* Instance = nullptr;

  std::string testSong;
  engine::Ref<MapData> mapData;
  engine::Ref<SongStreamVideoPlayer> youtubeVideoPlayer;
  Difficulty gameDifficultMode = Difficulty::normal;

  TestMap() = default;
  TestMap(const TestMap& other) = default;

  void Awake() override;
  void Start() override {}
  void OnDestroy() override;

  // Starts the play of the song; none or an unknown id does nothing.
  void Test(std::shared_ptr<Song> song);
  void Test(const std::string& songId);

  // For the play set-up: the harness's map to play (a copy when it has no
  // parent), with its video player slid in or removed; none without a
  // harness or a map.
  static engine::GameObject* MapForPlay();
};

}  // namespace game
