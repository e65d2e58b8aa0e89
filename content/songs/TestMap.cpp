/*
 * Keeps one preview map alive across scene loads and offers it to the next play. Awake registers
 * the harness and hides its map, Test starts a song through the LoadGameScene coroutine, and
 * MapForPlay hands out the map through the static Instance.
 */
#include "content/songs/TestMap.h"

#include "base/config/GameConfig.h"
#include "content/songs/SongData.h"
#include "core/play/level/LevelController.h"
#include "core/stage/MapData.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/tweens/TransformTweens.h"

namespace game {

void TestMap::Awake() {
  Instance = this;
  DontDestroyOnLoad(gameObject());
  // With a test song named, no map is searched for and an assigned one is not hidden.
  if (!testSong.empty()) return;
  // An assigned map wins; otherwise the first one found active in the scene is taken.
  if (!mapData)
    for (MapData* m : FindObjectsOfType<MapData>())
      if (m->gameObject()->activeInHierarchy()) {
        mapData = m;
        break;
      }
  if (MapData* m = mapData.get()) m->gameObject()->SetActive(false);
}

void TestMap::OnDestroy() {
  // If a second harness has since taken over Instance, destroying the first must leave that
  // pointer alone.
  if (Instance == this) Instance = nullptr;
}

void TestMap::Test(const std::string& songId) {
  LevelController* level = LevelController::ins;
  // An id without a song ends in the null check of the other overload.
  if (level) Test(level->GetSong(songId));
}

void TestMap::Test(std::shared_ptr<Song> song) {
  if (!song) return;
#ifdef NDEBUG
  engine::Debug::LogWarning("The map preview runs in debug builds only");
#else
  LevelController* level = LevelController::ins;
  // Every cached song archive counts as expired for this one clear; the
  // setting is the player's again right after.
  const int expiry = GameConfig::NUM_HOUR_EXPIRE_DOWNLOAD_DATA;
  GameConfig::NUM_HOUR_EXPIRE_DOWNLOAD_DATA = -1;
  if (level && level->songData) level->songData->ClearExpiredSongAssets();
  GameConfig::NUM_HOUR_EXPIRE_DOWNLOAD_DATA = expiry;
  // Without a level controller no archives are cleared and the song still starts, in FreePlay
  // mode.
  StartCoroutine(LoadGameScene(song, level ? level->gameMode : GameMode::FreePlay, gameDifficultMode, false, true, true,
                               nullptr, true, nullptr));
#endif
}

engine::GameObject* TestMap::MapForPlay() {
  TestMap* harness = Instance;
  MapData* map = harness ? harness->mapData.get() : nullptr;
  if (!map) return nullptr;
  engine::GameObject* source = map->gameObject();
  // A map without a parent is copied, so the harness keeps its original for another play; a map
  // with a parent is handed out itself.
  engine::GameObject* chosen = source->transform()->parent() ? source : engine::Object::Instantiate(source);
  if (SongStreamVideoPlayer* video = harness->youtubeVideoPlayer.get()) {
    if (!map->streamVideoUrl.empty()) {
      auto move = engine::Tweens::LocalMoveY(video->transform(), -3.5f, 1.0f);
      if (move) move->SetDelay(5.0f);
    } else {
      // The map has no stream address, so the player has nothing to show and is removed.
      Destroy(video->gameObject());
    }
  }
  return chosen;
}

}  // namespace game
