/*
 * Splits one side of the match into an interface, through which the match, the bar and the result
 * panel reach it, and the class that stores its figures. Touches arrive through AddHit and AddMiss
 * during play, and the rest is read afterwards or in between. The count setters overwrite a single
 * figure and bring nothing else into line, so a changed count shows in the percentages or
 * BaseScore but not in the score or the combo.
 */
#pragma once
// One side of a two-player versus match: its hits, misses, judgement counts,
// combo and score. The score grows by each touch's points times the side's
// multiplier, so a side with fewer notes can still win.
#include <memory>
#include <string>

#include "core/scoring/TextScoreBonusEffect.h"

namespace engine {
// A declaration is enough here, since the icon is only held and passed on by shared pointer.
class Sprite;
}

namespace game {

class ITwoDrummelPlayerScore {
 public:
  using TouchState = TextScoreBonusEffect::RatingState;
  virtual ~ITwoDrummelPlayerScore() = default;

  virtual const std::string& Id() const = 0;
  virtual const std::string& Name() const = 0;
  virtual const std::shared_ptr<engine::Sprite>& Icon() const = 0;
  virtual int Miss() const = 0;
  virtual void SetMiss(int v) = 0;
  virtual int Hit() const = 0;
  virtual void SetHit(int v) = 0;
  virtual int Perfect() const = 0;
  virtual void SetPerfect(int v) = 0;
  virtual int Good() const = 0;
  virtual void SetGood(int v) = 0;
  virtual int Cool() const = 0;
  virtual void SetCool(int v) = 0;
  virtual int Bad() const = 0;
  virtual void SetBad(int v) = 0;
  virtual int TotalNotes() const = 0;
  virtual int TotalBoxes() const = 0;
  // Recomputed from the perfect, good and cool counts at their plain points, without the
  // multiplier or the combo bonus, so it can differ from Score.
  virtual int BaseScore() const = 0;
  virtual int Score() const = 0;
  // Touches since the last miss; a touch of any judgement extends it, a bad one included.
  virtual int Combo() const = 0;
  virtual float ScoreRatio() const = 0;
  virtual float NoteScore() const = 0;
  virtual float BonusNoteScore() const = 0;
  // From 0 to 100, and 0 for a side without notes.
  virtual float HitPercent() const = 0;
  virtual float PerfectPercent() const = 0;
  virtual const std::string& Tag() const = 0;
  virtual void AddHit(int count, TouchState state) = 0;
  virtual void AddMiss() = 0;
  // "miss: .., hit: .., perfect: .., total notes: .., note score: .."
  virtual std::string ToString() const = 0;
};

class TwoDrummelPlayerScore : public ITwoDrummelPlayerScore {
 public:
  TwoDrummelPlayerScore(std::string name, std::string tag, int totalNotes, int totalBoxes,
                        std::shared_ptr<engine::Sprite> icon, float scoreRatio);

  // The id, name, tag and icon are handed out as references into this object, so a caller that
  // outlives the side must take a copy.
  const std::string& Id() const override { return id_; }
  const std::string& Name() const override { return name_; }
  const std::shared_ptr<engine::Sprite>& Icon() const override { return icon_; }
  int Miss() const override { return miss_; }
  void SetMiss(int v) override { miss_ = v; }
  int Hit() const override { return hit_; }
  void SetHit(int v) override { hit_ = v; }
  int Perfect() const override { return perfect_; }
  void SetPerfect(int v) override { perfect_ = v; }
  int Good() const override { return good_; }
  void SetGood(int v) override { good_ = v; }
  int Cool() const override { return cool_; }
  void SetCool(int v) override { cool_ = v; }
  int Bad() const override { return bad_; }
  void SetBad(int v) override { bad_ = v; }
  int TotalNotes() const override { return totalNotes_; }
  int TotalBoxes() const override { return totalBoxes_; }
  int BaseScore() const override;
  int Score() const override { return score_; }
  int Combo() const override { return combo_; }
  float ScoreRatio() const override { return scoreRatio_; }
  float NoteScore() const override { return noteScore_; }
  float BonusNoteScore() const override { return bonusNoteScore_; }
  float HitPercent() const override;
  float PerfectPercent() const override;
  const std::string& Tag() const override { return tag_; }
  void AddHit(int count, TouchState state) override;
  void AddMiss() override;
  std::string ToString() const override;

 private:
  std::string id_, name_, tag_;
  std::shared_ptr<engine::Sprite> icon_;
  // Set by the constructor and without setters, so the note and box values derived from them stay
  // in step.
  int totalNotes_ = 0, totalBoxes_ = 0;
  int miss_ = 0, hit_ = 0, perfect_ = 0, good_ = 0, cool_ = 0, bad_ = 0;
  float noteScore_ = 0, bonusNoteScore_ = 0;
  // The score has no setter: it changes only as AddHit adds to it, and cannot be rebuilt from the
  // counts, because the combo bonus of each touch is not kept.
  int score_ = 0, combo_ = 0;
  float scoreRatio_ = 1;
};

}  // namespace game
