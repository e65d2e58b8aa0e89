#pragma once
// What a note on the play field and the song's time bar need of the play
// they belong to, and no more: where the lines are and whether a note has
// crossed them, the play's answer to a touch, a hold, a miss and a pass, and
// the song's time and a tester's jump in it. The play controller is the host.
#include <string>

#include "core/scoring/TextScoreBonusEffect.h"
#include "engine/math/Vector.h"

namespace engine {
class Transform;
}

namespace game {

class BoxBase;
class IPlayMusic;
class MapData;

class INoteHost {
 public:
  virtual ~INoteHost() = default;

  // --- the play ---
  virtual bool isPlaying() const = 0;
  virtual bool IsTwoDrummelPlay() = 0;
  // Opponent notes are drawn as the player's.
  virtual bool IsOpNoteSameWithPlayer() = 0;
  // The auto play skill is on: the notes touch themselves.
  virtual bool IsAutoPlayTriggered() const = 0;
  // The level's bot play: the notes play themselves.
  virtual bool IsBotPlay() const = 0;
  virtual int DifficultyValue() const = 0;
  virtual MapData* GetMapData() = 0;

  // --- where the notes are ---
  // What the boxes hang under.
  virtual engine::Transform* NoteContainer() = 0;
  virtual engine::Vector3 GetBoxesContainerPosition(bool rising) = 0;
  virtual engine::Vector3 GetPerfectAreaPosition(bool rising) = 0;
  virtual bool IsBoxPassTouchArea(BoxBase* box) = 0;
  virtual bool isTriggerPerfect(BoxBase* box) = 0;
  virtual bool isTriggerExitBottom1(BoxBase* box) = 0;
  // Clears the box's touch marks one physics step on.
  virtual void RearmAtNextFixedStep(BoxBase* box) = 0;

  // --- touches and holds ---
  virtual void TruePressButton(bool opponentNote) = 0;
  virtual void HandleTouchSuccessNote(BoxBase* box) = 0;
  virtual TextScoreBonusEffect::RatingState PlayBoxTouchedEffectText(BoxBase* box) = 0;
  virtual int GetScoreTouchedBonus(TextScoreBonusEffect::RatingState kind) const = 0;
  virtual void OnUpdateAccuracy() = 0;
  virtual void OnTouchedBox(BoxBase* box) = 0;
  virtual void addTouchEffect(BoxBase* box, engine::Vector3 localPosition, int lane, bool remember) = 0;
  virtual void PlayTouchAnim(int lane, bool secondRow) = 0;
  virtual void StartLoopTouchAnim(int lane, bool secondRow) = 0;
  virtual void StopLoopTouchAnime(int lane, bool secondRow) = 0;
  virtual void AddScore(int points) = 0;
  // A long note held past its first piece: health for the extra pieces.
  virtual void GainHealthFromHold(int extraPieces) = 0;
  // The auto play touched its last note: the play's safe height moves there.
  virtual void SetSafePositionY(float y) = 0;

  // --- misses and passes ---
  // The damage of one missed note; 0: the note's own.
  virtual float MissNoteDamage() const = 0;
  virtual void HandleMissNote(BoxBase* box) = 0;
  virtual void MissNote(int lane, int damage, const std::string& tag) = 0;
  virtual void countBoxPass(bool playerNote) = 0;
  virtual void CheckAndShowComboInTurn(BoxBase* box) = 0;

  // --- the song's time ---
  // None before the music is set up.
  virtual IPlayMusic* GetPlayMusic() = 0;
  virtual float MusicLength() const = 0;
  // The play's song time now; 0 without music.
  virtual float SongTime() = 0;
  // A tester's jump on the time bar: the play goes unranked and seeks there.
  virtual void DebugSeekToTime(float time) = 0;
  // Where the song starts and ends in its music (end 0: where the music ends).
  virtual float PlaySongStart() const = 0;
  virtual float PlaySongEnd() const = 0;
  // The time bar's skip: the music jumps there and the play follows it.
  virtual void SkipMusicTo(float time) = 0;
};

}  // namespace game
