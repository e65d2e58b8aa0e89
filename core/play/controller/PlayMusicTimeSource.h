#pragma once
// The play's music seam as the song clock's source. It reads the seam the
// controller holds at each call, so a music swapped in later is followed.
#include "core/play/controller/PlayServices.h"
#include "core/timing/SongClock.h"

namespace game {

class PlayMusicTimeSource final : public ISongTimeSource {
 public:
  explicit PlayMusicTimeSource(IPlayMusic* const& music) : music_(music) {}
  bool HasSource() override { return music_ != nullptr; }
  double SourceTime() override { return music_ ? music_->GetCurrentTimePlay() : 0.0; }
  bool IsSourceRunning() override { return music_ && music_->IsMusicRunning(); }

 private:
  IPlayMusic* const& music_;
};

}  // namespace game
