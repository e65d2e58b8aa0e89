#pragma once
// The song-row templates the free-play screen gives its song list in one
// game mode; an absent one leaves the list's own.
#include "base/config/LevelModes.h"
#include "engine/objects/Ref.h"
#include "ui/selection_screens/SongUI.h"

namespace game {

class FreePlaySetting {
 public:
  GameMode gameMode = GameMode::FreePlay;
  engine::Ref<SongUI> songPrefab;
  engine::Ref<SongUI> songPrefabNew;
  engine::Ref<SongUI> songPrefabLock;
  engine::Ref<SongUI> textNoticeSongPrefab;
  engine::Ref<SongUI> songAdsPrefab;
  engine::Ref<SongUI> songWithButtonPlayFullPrefab;
};

}  // namespace game
