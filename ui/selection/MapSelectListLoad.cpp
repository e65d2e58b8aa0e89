/*
 * Builds the fixed map list row by row in a routine, the default first, then the songs that may
 * lend their map. Each row is cloned from the template, given its id and screen, and marked by
 * that screen; the selection is restored once the last row stands.
 */
#include "ui/selection/MapSelectListLoad.h"

#include "content/songs/Song.h"
#include "content/songs/SongData.h"
#include "core/play/level/LevelController.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/helpers/UIUtility.h"
#include "ui/selection/CharacterSelect.h"
#include "ui/selection/MapSelect.h"
#include "ui/selection/MapSelectCell.h"

namespace game {
using namespace engine;

void MapSelectListLoad::Start() {
  if (isStarted) return;
  isStarted = true;
  StartCoroutine(BuildRows());
}

Routine MapSelectListLoad::BuildRows() {
  Song defaultMap;
  defaultMap.id = MapSelect::kDefaultMapId;
  defaultMap.singer = MapSelect::kDefaultMapName;
  AddRow(defaultMap);
  LevelController* level = LevelController::ins;
  std::shared_ptr<SongData> data = level ? level->songData : nullptr;
  if (data) {
    // A copy: the song list may be replaced while the rows are added.
    const std::vector<std::shared_ptr<Song>> songs = data->listSong;
    for (const auto& song : songs) {
      if (song && song->isSelectBackground) AddRow(*song);
      // Waits after skipped songs too, so the time taken grows with the whole song list, not with
      // the rows made.
      co_await FixedStep();
    }
  }
  // Left until the end because the last used row may be any of them; a row picked while the list
  // was still growing is kept.
  if (CharacterSelect* screen = BGSelect.get(); screen && !screen->lastCellSelected) screen->OnSelectLastCell();
}

CharacterSelectCell* MapSelectListLoad::AddRow(const Song& song) {
  if (!prefab) return nullptr;
  auto* row = Object::Instantiate(prefab.get(), Vector3(0, 0, 0), Quaternion::identity(), transform());
  if (!row) return nullptr;
  row->gameObject()->SetActive(true);
  Transform* t = row->transform();
  if (t->childCount() > 0)
    if (Text* title = t->GetChild(0)->gameObject()->GetComponent<Text>()) title->text = MapSelectCell::TitleOf(song);
  row->characterModel = song.id;
  row->BGSelect = BGSelect;
  // Needs characterModel set above, as the screen finds the row's marks by that id.
  if (CharacterSelect* screen = BGSelect.get()) screen->UpdateStateCell(row);
  if (Image* icon = row->image.get()) {
    icon->sprite = song.opCharacterIcon;
    UIUtility::FitHeightToSprite(icon);
    icon->gameObject()->SetActive(song.opCharacterIcon != nullptr);
  }
  return row;
}

}  // namespace game
