/*
 * Resolves the wanted song from the level controller's current list and builds the match, the
 * texts and the icon on that one lookup. GetTargetSong keeps nothing between calls, so a changed
 * list or field shows at the next call. Each caller has to deal with an empty result.
 */
#include "progression/conditions/SongFilter.h"

#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "engine/log/Debug.h"
#include "engine/text/Str.h"
#include "online/play/MatchRecorder.h"
#include "progression/conditions/FilterText.h"
#include "progression/economy/MatchRecordEvent.h"

namespace game {

std::shared_ptr<SongFilter> SongFilter::Create(int index) {
  auto filter = engine::CreateInstance<SongFilter>();
  filter->songIndex = index;
  filter->targetSpecificSong = false;
  return filter;
}

std::shared_ptr<Song> SongFilter::GetTargetSong() const {
  if (!LevelController::ins) return nullptr;
  const auto& songs = LevelController::ins->listSong;
  if (targetSpecificSong) {
    for (const auto& s : songs)
      if (s && s->id == songId) return s;
    // An unknown id is not replaced by the song at songIndex; the filter then has no target and
    // matches nothing.
    return nullptr;
  }
  if (songIndex >= 0 && static_cast<size_t>(songIndex) < songs.size()) return songs[songIndex];
  // A negative index ends here as well: with five songs, both -1 and 5 log the error and give
  // songs[4].
  engine::Debug::LogError(FilterText::Plain("Song filter {0} has index is out of range{1}", name, songIndex));
  return songs.empty() ? nullptr : songs.back();
}

bool SongFilter::IsMatched(const IAchievementEvent* event) {
  const auto song = GetTargetSong();
  const auto* played = dynamic_cast<const MatchRecordEvent*>(event);
  return song && played && played->MatchRecord()->SongId == song->id;
}

std::string SongFilter::Description() const {
  const auto song = GetTargetSong();
  return FilterText::Fill("Play {0} song", song ? song->songName : std::string());
}

std::string SongFilter::ReplaceKeywords(const std::string& text) const {
  const auto song = GetTargetSong();
  if (!song) return text;
  std::string out = engine::Str::Replace(text, "~songName~", song->songName);
  out = engine::Str::Replace(out, "~singer~", song->singer);
  return engine::Str::Replace(out, "~week~", std::to_string(song->week));
}

std::shared_ptr<engine::Sprite> SongFilter::Icon() const {
  const auto song = GetTargetSong();
  return song ? song->opCharacterIcon : nullptr;
}

}  // namespace game
