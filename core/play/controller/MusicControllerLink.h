/*
 * Every call goes to the MusicController held by reference, and the link keeps no state of its own
 * beyond that reference. The reference is tested on each call, so a controller that is gone turns
 * commands into no-ops and questions into neutral answers such as zero, false or null. Calls that
 * need the chart or the music player test that second step too, since a controller may have
 * neither yet.
 */
#pragma once
// The play's music seam over the scene's music controller.
#include "core/music/MusicController.h"
#include "core/play/chart/LevelData.h"
#include "core/play/controller/PlayServices.h"
#include "engine/objects/Ref.h"

namespace game {

class MusicControllerLink : public IPlayMusic {
 public:
  explicit MusicControllerLink(MusicController* music) : music_(music) {}
  double GetCurrentTimePlay() override { return music_ ? music_->GetCurrentTimePlay() : 0.0; }
  bool CanGenerateNextNote() override { return music_ && music_->CanGenerateNextNote(); }
  BoxBaseData* GetNextNote(float time) override { return music_ ? music_->GetNextNote(time) : nullptr; }
  bool CheckEndSong() override { return music_ && music_->CheckEndSong(); }
  // Reads the count from the controller's chart; 0 stands for both no controller and no chart, so
  // a caller can't tell the two apart.
  int numNote() const override {
    MusicController* m = music_.get();
    LevelData* chart = m ? m->levelData.get() : nullptr;
    return chart ? chart->numNote : 0;
  }
  float GetMusicLength() override {
    MusicController* m = music_.get();
    MusicPlayer* p = m ? m->musicPlayer.get() : nullptr;
    return p ? p->GetLength() : 0.0f;
  }
  void PauseMusic() override {
    if (MusicController* m = music_.get()) m->PauseMusic();
  }
  // The play flow starts, moves and gates the real clock through these.
  void PlayMusic() override {
    if (MusicController* m = music_.get()) m->PlayMusic();
  }
  void SetTimePlayMusic(float time) override {
    if (MusicController* m = music_.get()) m->SetTimePlayMusic(time);
  }
  void SkipNoteToTime(float time) override {
    if (MusicController* m = music_.get()) m->SkipNoteToTime(time);
  }
  void DebugSeekNoteToTime(float time) override {
    if (MusicController* m = music_.get()) m->DebugSeekNoteToTime(time);
  }
  bool CanStartGame() override { return music_ && music_->CanStartGame(); }
  void SetCanStartGame(bool value) override {
    if (MusicController* m = music_.get()) m->SetCanStartGame(value);
  }
  void SetCanGenerateNextNote(bool value) override {
    if (MusicController* m = music_.get()) m->SetCanGenerateNextNote(value);
  }
  float currentTime() override { return music_ ? music_->currentTime : 0.0f; }
  bool IsMusicRunning() override { return music_ && music_->IsMusicRunning(); }
  // Needs both a controller and its music player; without either, the volume is dropped, not kept
  // for later.
  void SetVoiceVolume(float volume) override {
    MusicController* m = music_.get();
    if (MusicPlayer* p = m ? m->musicPlayer.get() : nullptr) p->SetVolume(true, volume);
  }
  void ChangePlaybackSpeed(float speed) override {
    MusicController* m = music_.get();
    if (MusicPlayer* p = m ? m->musicPlayer.get() : nullptr) p->ChangePlaybackSpeed(speed);
  }
  // Without a controller this answers 1, unlike numNote, which answers 0.
  int GetMaxNoteByTag(const std::string& tag, int kind, float window) override {
    return music_ ? music_->GetMaxNoteByTag(tag, kind, window) : 1;
  }
  void CountNotesInWindows(const std::string& tag, std::span<NoteWindowCount> asks) override {
    // The fallback names the interface explicitly: an unqualified call would come back to this
    // override and recurse without end.
    if (music_) music_->CountNotesInWindows(tag, asks);
    else IPlayMusic::CountNotesInWindows(tag, asks);
  }

 private:
  Ref<MusicController> music_;
};

}  // namespace game
