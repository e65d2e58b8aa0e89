/*
 * Fills a list row from a song: SetInfo settles whether it is the default row, and Bind writes the
 * description, picture, label and id.
 */
#include "ui/selection/SongSelectCell.h"

#include "base/sceneflow/SceneFlowServices.h"
#include "engine/text/Format.h"
#include "ui/helpers/UIUtility.h"
#include "ui/selection/CharacterSelect.h"
#include "ui/selection/ListSongSelectController.h"

namespace game {
using namespace engine;

void SongSelectCell::SetInfo(CharacterSelect* list, const Song& song) {
  Bind(list, song, song.id == ListSongSelectController::kDefaultSongId, LabelOf(song));
}

void SongSelectCell::Bind(CharacterSelect* list, const Song& song, bool isDefault, const std::string& label) {
  if (isDefault) {
    characterDescription = SceneFlowServices::TranslateContent("Use default song!");
  } else {
    // Translated with the placeholder still inside, so one translation serves every song.
    std::string format = SceneFlowServices::TranslateContent(
        "The music of song <color=#FF9800>{0}</color> will be used for any other songs!");
    const size_t at = format.find("{0}");
    // The 3 is the length of "{0}"; a translation without the placeholder is shown unchanged.
    if (at != std::string::npos) format.replace(at, 3, song.songName);
    characterDescription = format;
  }
  BGSelect = list;
  if (image) {
    image->sprite = song.opCharacterIcon;
    UIUtility::FitHeightToSprite(image.get());
  }
  if (text) text->text = label;
  // The inherited character field carries the song's id, which UseSongRow later stores as the one
  // in use.
  characterModel = song.id;
}

}  // namespace game
