#include "core/play/session/PlaySession.h"

#include "core/play/level/LevelController.h"
#include "engine/audio/AudioClip.h"

namespace game {

std::shared_ptr<Song> PlaySession::CurrentSong() const {
  if (song_) return song_;
  return level_ ? level_->GetCurrentSong() : nullptr;
}

Difficulty PlaySession::difficulty() const { return level_ ? level_->gameDifficultMode : Difficulty::normal; }
GameMode PlaySession::mode() const { return level_ ? level_->gameMode : GameMode::FreePlay; }
std::string PlaySession::DifficultyText() const { return level_ ? level_->gameDifficultyText() : std::string(); }
int PlaySession::SongIndex() const { return level_ ? level_->currentSongId : 0; }
int PlaySession::Week() const { return level_ ? level_->currentWeek : 0; }
bool PlaySession::IsStoryMode() const { return level_ && level_->IsStoryMode(); }
bool PlaySession::IsPracticeMode() const { return level_ && level_->IsPracticeMode(); }
bool PlaySession::IsPCMode() const { return level_ && level_->IsPCMode(); }
bool PlaySession::IsBotPlay() const { return level_ && level_->isBotPlay; }
bool PlaySession::IsSwapCharacter() const { return level_ && level_->isSwapCharacter; }
bool PlaySession::IsSelectPlayer1() const { return !level_ || level_->isSelectPlayer1; }
bool PlaySession::IsIgnoreHealthChangeFromTool() const { return level_ && level_->IsIgnoreHealthChangeFromTool(); }
bool PlaySession::IsIgnoreSubCharacterInMap() const { return level_ && level_->IsIgnnoreSubCharacterInMap(); }
int PlaySession::StartTimeCustom() const { return level_ ? level_->startTimeCustom : 0; }
int PlaySession::EndTimeCustom() const { return level_ ? level_->endTimeCustom : 0; }
float PlaySession::LoadStartTime() const { return level_ ? level_->timeStartLoadGame : 0.0f; }

engine::AudioClip* PlaySession::CustomAudioClip() const {
  return level_ ? dynamic_cast<engine::AudioClip*>(level_->customAudioClip.get()) : nullptr;
}

void PlaySession::AddScore(int score, bool hasCustomSong, bool ranked) const {
  if (level_) level_->AddScore(score, hasCustomSong, ranked);
}

void PlaySession::ResetCustomSong() const {
  if (level_) level_->ResetCustomSong();
}

void PlaySession::SetSwapCharacter(bool swap) const {
  if (level_) level_->isSwapCharacter = swap;
}

}  // namespace game
