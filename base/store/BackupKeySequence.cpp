/*
 * Walks the progress keys of each game mode and ends with the coin balance, producing one key per
 * step. NextKey is a state machine whose position lives in the stage, mode, index and step fields,
 * so it can return a key and resume on the next call. MoveNext turns each key into an entry
 * through BackupData::ReadFromSettings, and the iterator drives MoveNext for range loops.
 */
#include "base/store/BackupKeySequence.h"

#include <algorithm>
#include <stdexcept>

#include "base/store/PlayerDataStore.h"

namespace game {

namespace {
// Every key walked is read as this kind, in line with what GatheredTypeCode expects of progress
// keys on restore.
constexpr int kInt32Code = static_cast<int>(TypeCode::Int32);

// Keeps the order in which weeks first appear in the song list.
std::vector<std::string> DistinctWeeks(const std::vector<LevelSongRef>& songs) {
  std::vector<std::string> weeks;
  for (const auto& s : songs) {
    if (std::find(weeks.begin(), weeks.end(), s.weekId) == weeks.end()) weeks.push_back(s.weekId);
  }
  return weeks;
}
}  // namespace

bool BackupKeySequence::Enumerator::NextKey(std::string& key) {
  while (true) {
    switch (stage_) {
      case Stage::ModeTotal:
        // A mode yields this total, then three keys per song and three per week: two songs sharing
        // one week make 1 + 6 + 3 = 10 keys.
        key = "high_score_" + PlayerDataStore::GetLegacyHighScoreKey(mode_, LevelState::EventId() + "mode-story");
        songs_ = LevelState::SongList();
        index_ = 0;
        step_ = 0;
        stage_ = Stage::Songs;
        return true;
      case Stage::Songs:
        if (index_ >= songs_.size()) {
          weeks_ = DistinctWeeks(LevelState::SongList());
          index_ = 0;
          step_ = 0;
          stage_ = Stage::Weeks;
          // Loops without returning because no key was made; an empty list thus falls through to
          // the next stage.
          continue;
        }
        {
          const std::string& id = songs_[index_].id;
          switch (step_) {
            case 0: key = "unlock_song_" + GameModeName(mode_) + "_" + id; break;
            case 1:
              key = "high_score_" + PlayerDataStore::GetLegacyHighScoreKey(mode_, LevelState::EventId() + id);
              break;
            default: key = "high_score_" + GameModeName(mode_) + "_" + id; break;
          }
        }
        if (++step_ == 3) {
          step_ = 0;
          ++index_;
        }
        return true;
      case Stage::Weeks:
        if (index_ >= weeks_.size()) {
          if (++mode_ < kGameModeCount) {
            stage_ = Stage::ModeTotal;
          } else {
            stage_ = Stage::Coin;
          }
          continue;
        }
        {
          const std::string& w = weeks_[index_];
          switch (step_) {
            case 0:
              key = "high_score_" + PlayerDataStore::GetLegacyHighScoreKey(mode_, LevelState::EventId() + "week-" + w);
              break;
            case 1: key = "WeekUnlock-" + w + "-" + GameModeName(mode_); break;
            default: key = "WeekComplete-" + w + "-" + GameModeName(mode_); break;
          }
        }
        if (++step_ == 3) {
          step_ = 0;
          ++index_;
        }
        return true;
      case Stage::Coin:
        key = "PlayerCoin";
        stage_ = Stage::Done;
        songs_.clear();
        weeks_.clear();
        return true;
      case Stage::Done: return false;
    }
  }
}

bool BackupKeySequence::Enumerator::MoveNext() {
  std::string key;
  if (!NextKey(key)) {
    current_.reset();
    return false;
  }
  currentKey_ = std::move(key);
  // A key with no stored value still counts as a step and yields an EmptyBackupData, so consumers
  // must test IsEmpty.
  current_ = BackupData::ReadFromSettings(currentKey_, kInt32Code);
  return true;
}

void BackupKeySequence::Enumerator::Reset() { throw std::logic_error("A backup key walk cannot be rewound"); }

BackupKeySequence::iterator::iterator(bool start) {
  if (!start) return;
  e_ = std::make_shared<Enumerator>();
  // Moves to the first entry at once, so a new iterator can be read before any increment.
  done_ = !e_->MoveNext();
}

BackupKeySequence::iterator& BackupKeySequence::iterator::operator++() {
  if (!done_ && !e_->MoveNext()) {
    done_ = true;
    e_.reset();
  }
  return *this;
}

}  // namespace game
