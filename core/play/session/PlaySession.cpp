/*
 * Passes a play's questions and writes through to the level it was made with, or gives fixed
 * answers when there is none. Apart from the song set by SetSong, the level's values are not
 * copied here, so a change in the level shows at the next call. The write methods are const
 * because they alter the level and not the session. The session holds a plain pointer and does not
 * own the level, which must therefore outlive its use here.
 */
#include "core/play/session/PlaySession.h"

#include "content/songs/Song.h"
#include "content/songs/SongData.h"
#include "core/play/level/LevelController.h"
#include "engine/audio/AudioClip.h"
#include "engine/objects/GameObject.h"
#include "engine/text/Str.h"

namespace game {

// The song given to SetSong wins over the level's. Once it is set, a level that moves on does not
// change this answer until SetSong is called again.
std::shared_ptr<Song> PlaySession::CurrentSong() const {
  if (song_) return song_;
  return level_ ? level_->GetCurrentSong() : nullptr;
}

Difficulty PlaySession::difficulty() const { return level_ ? level_->gameDifficultMode : Difficulty::normal; }
GameMode PlaySession::mode() const { return level_ ? level_->gameMode : GameMode::FreePlay; }
std::string PlaySession::DifficultyText() const { return level_ ? level_->gameDifficultyText() : std::string(); }
// 0 is also the index of a real first song, so use HasLevel to tell whether a level stands behind
// the answer.
int PlaySession::SongIndex() const { return level_ ? level_->currentSongId : 0; }
int PlaySession::Week() const { return level_ ? level_->currentWeek : 0; }
bool PlaySession::IsStoryMode() const { return level_ && level_->IsStoryMode(); }
bool PlaySession::IsPracticeMode() const { return level_ && level_->IsPracticeMode(); }
bool PlaySession::IsPCMode() const { return level_ && level_->IsPCMode(); }
bool PlaySession::IsBotPlay() const { return level_ && level_->isBotPlay; }
bool PlaySession::IsSwapCharacter() const { return level_ && level_->isSwapCharacter; }
// The test is turned round from its neighbours so that a missing level gives true, not false.
bool PlaySession::IsSelectPlayer1() const { return !level_ || level_->isSelectPlayer1; }
int PlaySession::TapAreaControlMode() const { return level_ ? level_->tapAreaControlMode : 0; }
int PlaySession::CurrentCharacterIndex() const { return level_ ? level_->currentCharacterIndex : -1; }
bool PlaySession::IsIgnoreHealthChangeFromTool() const { return level_ && level_->IsIgnoreHealthChangeFromTool(); }
bool PlaySession::IsIgnoreSubCharacterInMap() const { return level_ && level_->IsIgnnoreSubCharacterInMap(); }
int PlaySession::StartTimeCustom() const { return level_ ? level_->startTimeCustom : 0; }
int PlaySession::EndTimeCustom() const { return level_ ? level_->endTimeCustom : 0; }
float PlaySession::LoadStartTime() const { return level_ ? level_->timeStartLoadGame : 0.0f; }

engine::AudioClip* PlaySession::CustomAudioClip() const {
  // Null as well when the level's object is not an AudioClip.
  return level_ ? dynamic_cast<engine::AudioClip*>(level_->customAudioClip.get()) : nullptr;
}

int PlaySession::RunScore() const { return level_ ? level_->currentScore : 0; }

void PlaySession::AddScore(int score, bool hasCustomSong, bool ranked) const {
  if (level_) level_->AddScore(score, hasCustomSong, ranked);
}

void PlaySession::ResetCustomSong() const {
  if (level_) level_->ResetCustomSong();
}

void PlaySession::SetSwapCharacter(bool swap) const {
  if (level_) level_->isSwapCharacter = swap;
}

engine::GameObject* PlaySession::PreloadedMap(const std::string& songId) const {
  // The difficulty is read at the time of the call, so moving the level off normal hides a
  // preloaded map without dropping it.
  if (!level_ || !level_->mapPreload || level_->gameDifficultMode != Difficulty::normal) return nullptr;
  // Compared by ending, so a preload id may carry a prefix: "x/abc" answers for the song "abc".
  return engine::Str::EndsWith(level_->mapPreloadId, songId) ? level_->mapPreload.get() : nullptr;
}

// Clears the map reference and its id together; PreloadedMap answers null from then on until the
// level preloads again.
void PlaySession::DropPreloadedMap() const {
  if (!level_) return;
  level_->mapPreload = engine::Ref<engine::GameObject>();
  level_->mapPreloadId.clear();
}

std::shared_ptr<Song> PlaySession::FindSong(const std::string& id) const {
  return level_ ? level_->GetSong(id) : nullptr;
}

bool PlaySession::CanCustomMusic() const { return level_ && level_->CanCustomMusicSong(); }

int PlaySession::Revivals() const { return level_ ? level_->numRevival : 0; }

void PlaySession::CountRevival() const {
  if (level_) ++level_->numRevival;
}

// These move the level, not the song held here: after SetSong, CurrentSong keeps giving the old
// song until the caller sets the new one.
std::shared_ptr<Song> PlaySession::NextSong() const { return level_ ? level_->NextSong() : nullptr; }
bool PlaySession::PreviousSong() const { return level_ && level_->PreviousSong(); }
bool PlaySession::ReplaySong() const { return level_ && level_->ReplaySong(); }
bool PlaySession::CanUnlockSong() const { return level_ && level_->CanUnlockSong(); }

void PlaySession::SetMode(GameMode mode) const {
  if (level_) level_->gameMode = mode;
}

// An empty list can mean no level, no catalogue, or a catalogue without offline songs.
std::vector<std::shared_ptr<Song>> PlaySession::OfflineSongs() const {
  if (!level_ || !level_->SongData()) return {};
  return level_->SongData()->listSongOffline();
}

// Writes the same field that PreloadedMap tests, so any choice but normal also makes that method
// answer null.
void PlaySession::SetDifficulty(Difficulty difficulty) const {
  if (level_) level_->gameDifficultMode = difficulty;
}

// Makes the song the level's current one, matching by id and not by object. With ids a, b, c in
// the list, a song b replaces entry 1 and the index becomes 1; a song d is appended and the index
// becomes 3. A null song or a missing level changes nothing.
void PlaySession::PlayInRun(const std::shared_ptr<Song>& song) const {
  if (!level_ || !song) return;
  for (size_t i = 0; i < level_->listSong.size(); ++i)
    if (level_->listSong[i] && level_->listSong[i]->id == song->id) {
      // The entry is replaced even though the ids match, so that the level plays the very object
      // the caller passed.
      level_->listSong[i] = song;
      level_->currentSongId = static_cast<int>(i);
      return;
    }
  level_->listSong.push_back(song);
  level_->currentSongId = static_cast<int>(level_->listSong.size()) - 1;
}

void PlaySession::ForgetEvent() const {
  if (level_) level_->eventId = std::string();
}

void PlaySession::RestartIn(GameMode mode, const std::string& songId) const {
  if (level_) level_->StartGame(mode, songId, false);
}

bool PlaySession::IsTryWeek() const { return level_ && level_->isTryWeek; }
bool PlaySession::IsClearWeek() const { return level_ && level_->IsClearWeek(); }

void PlaySession::ClearWeek() const {
  if (level_) level_->ClearWeek();
}

void PlaySession::KeepEndedEventWeek() const {
  if (level_) level_->KeepEndedEventWeek();
}

bool PlaySession::CanRecommendLatencyCheck() const {
  return level_ && level_->CanShowRecommendAdjustLatencyAudioDialog();
}

// Ids come out in rising week number, whatever the order of weeksInfo. A number without an entry
// adds nothing, so an id's position need not equal its week; a negative last gives an empty list.
std::vector<std::string> PlaySession::WeekIdsThrough(int last) const {
  std::vector<std::string> ids;
  if (!level_) return ids;
  for (int week = 0; week <= last; ++week)
    for (const WeekInfo& info : level_->weeksInfo)
      if (info.week == week) {
        ids.push_back(info.weekId);
        // Only the first entry for a week counts; later ones with the same number are skipped.
        break;
      }
  return ids;
}

// Null entries are left out, so positions here may differ from those in the catalogue.
std::vector<std::string> PlaySession::SongIds() const {
  std::vector<std::string> ids;
  if (level_ && level_->songData)
    for (const auto& song : level_->songData->listSong)
      if (song) ids.push_back(song->id);
  return ids;
}

// Does nothing outside story mode. The update flag is raised after the change is handed over.
void PlaySession::ChangeWeekSongs(const std::string& change) const {
  if (!level_ || !level_->IsStoryMode()) return;
  level_->ChangeListSongWeek(change);
  level_->needUpdateListSong = true;
}

}  // namespace game
