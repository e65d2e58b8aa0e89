/*
 * Defines one interface for beatmap objects, a base that stores nearly all of their state, and two
 * concrete kinds on top of it. Code that holds an IHitObject finds the kind with dynamic_cast, as
 * the chart converter does, because position and duration are not part of the interface. MarkDone
 * and Reset change the state fields together, while the plain setters each touch a single field
 * and check nothing. Some interface calls throw by design, so what may be called depends on the
 * kind.
 */
#pragma once
// The playable objects of a beatmap: a tap struck once at a moment and a
// hold with a duration, each in one cell of a three-by-three grid (codes 97
// to 105, laid out like a numeric keypad, 101 the centre), with times in
// decimal milliseconds and the file's object it was made from.
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "content/beatmap/OsuHitObject.h"
#include "engine/math/Decimal.h"
#include "engine/math/Vector.h"

namespace game {

class IBeatmap;

// A logic_error, since such a call is a mistake in the calling code and not a matter of the
// beatmap's data.
class HitObjectNotSupported : public std::logic_error {
 public:
  HitObjectNotSupported() : std::logic_error("The method or operation is not implemented.") {}
};

class IHitObject {
 public:
  // Virtual so that deleting an object through the interface also runs the destructor of the
  // concrete kind.
  virtual ~IHitObject() = default;
  virtual engine::Decimal StartTime() const = 0;
  virtual void set_StartTime(engine::Decimal v) = 0;
  virtual IBeatmap* BeatMap() const = 0;
  virtual void set_BeatMap(IBeatmap* v) = 0;
  virtual int32_t Location() const = 0;
  virtual void set_Location(int32_t v) = 0;
  virtual void MarkDone(int64_t time) = 0;
  virtual void Update(int64_t time, engine::Vector2 point) = 0;
  virtual void Touch(int64_t time, engine::Vector2 point) = 0;
  virtual bool Pending() const = 0;
  virtual void set_Pending(bool v) = 0;
  virtual void Reset() = 0;
  // The start while the stored end is zero.
  virtual engine::Decimal EndTime() const = 0;
  virtual void set_EndTime(engine::Decimal v) = 0;
  virtual int64_t ResultValue() const = 0;
  virtual void set_ResultValue(int64_t v) = 0;
  virtual int32_t HitSound() const = 0;
  virtual void set_HitSound(int32_t v) = 0;
  // Not supported by either kind.
  virtual float Completion() const = 0;
  virtual engine::Vector2 ContractPosition() const = 0;
  virtual void set_ContractPosition(engine::Vector2 v) = 0;
  virtual float BeatLength() const = 0;
  virtual void set_BeatLength(float v) = 0;
  virtual bool NewCombo() const = 0;
  virtual void set_NewCombo(bool v) = 0;
  virtual std::shared_ptr<OsuHitObject> Source() const = 0;
  virtual void set_Source(std::shared_ptr<OsuHitObject> v) = 0;
  virtual bool Tagged() const = 0;
  virtual void set_Tagged(bool v) = 0;
};

// Fields and contract shared by both kinds; the beat map owns the objects,
// an object only points at its beat map.
class HitObjectBase : public IHitObject {
 public:
  engine::Decimal StartTime() const override { return startTime_; }
  void set_StartTime(engine::Decimal v) override { startTime_ = v; }
  IBeatmap* BeatMap() const override { return beatMap_; }
  void set_BeatMap(IBeatmap* v) override { beatMap_ = v; }
  int32_t Location() const override { return location_; }
  void set_Location(int32_t v) override { location_ = v; }
  void MarkDone(int64_t time) override;
  bool Pending() const override { return pending_; }
  void set_Pending(bool v) override { pending_ = v; }
  void Reset() override;
  // Zero stands for "no end stored". With start 1500 the result is 1500 until an end such as 2000
  // is set, and moving the start moves the reported end as well.
  engine::Decimal EndTime() const override { return endTime_.IsZero() ? startTime_ : endTime_; }
  void set_EndTime(engine::Decimal v) override { endTime_ = v; }
  int64_t ResultValue() const override { return resultValue_; }
  void set_ResultValue(int64_t v) override { resultValue_ = v; }
  int32_t HitSound() const override { return hitSound_; }
  void set_HitSound(int32_t v) override { hitSound_ = v; }
  // The contract members throw for taps and holds alike, so generic code must not read them even
  // for display.
  float Completion() const override { throw HitObjectNotSupported(); }
  engine::Vector2 ContractPosition() const override { throw HitObjectNotSupported(); }
  void set_ContractPosition(engine::Vector2) override { throw HitObjectNotSupported(); }
  float BeatLength() const override { return beatLength_; }
  void set_BeatLength(float v) override { beatLength_ = v; }
  bool NewCombo() const override { return newCombo_; }
  void set_NewCombo(bool v) override { newCombo_ = v; }
  std::shared_ptr<OsuHitObject> Source() const override { return source_; }
  void set_Source(std::shared_ptr<OsuHitObject> v) override { source_ = std::move(v); }
  bool Tagged() const override { return tagged_; }
  void set_Tagged(bool v) override { tagged_ = v; }

  bool Done() const { return done_; }
  // Changes the flag alone; MarkDone is the call that also records the time, ends the pending
  // state and clears the result.
  void set_Done(bool v) { done_ = v; }
  int64_t DoneTime() const { return doneTime_; }
  void set_DoneTime(int64_t v) { doneTime_ = v; }
  bool AuxFlag() const { return auxFlag_; }
  void set_AuxFlag(bool v) { auxFlag_ = v; }
  engine::Vector2 Position() const { return position_; }
  void set_Position(engine::Vector2 v) { position_ = v; }

 protected:
  int64_t resultValue_ = 0;
  bool done_ = false;
  int64_t doneTime_ = 0;
  engine::Vector2 position_{0, 0};
  // Starts false like done_, so a new object is neither pending nor done until Reset or
  // set_Pending is called.
  bool pending_ = false;
  bool auxFlag_ = false;
  engine::Decimal startTime_;
  bool newCombo_ = false;
  IBeatmap* beatMap_ = nullptr;
  int32_t location_ = 0;
  engine::Decimal endTime_;
  // Shared ownership keeps the file's object alive for as long as this one refers to it.
  std::shared_ptr<OsuHitObject> source_;
  int32_t hitSound_ = 0;
  float beatLength_ = 0;
  bool tagged_ = false;
};

class TapHitObject : public HitObjectBase {
 public:
  // A tap throws here where a hold silently does nothing, so a loop that updates mixed objects has
  // to tell the kinds apart first.
  void Update(int64_t, engine::Vector2) override { throw HitObjectNotSupported(); }
  void Touch(int64_t, engine::Vector2) override { throw HitObjectNotSupported(); }
};

class HoldHitObject : public HitObjectBase {
 public:
  void MarkDone(int64_t time) override;
  void Reset() override;
  void Update(int64_t, engine::Vector2) override {}
  void Touch(int64_t, engine::Vector2) override {}

  int64_t HoldValue() const { return holdValue_; }
  void set_HoldValue(int64_t v) { holdValue_ = v; }
  // Stored on its own and not derived from start and end. The converter takes the note length from
  // here but the closing sound's time from EndTime, so whoever fills a hold must keep the two
  // consistent.
  engine::Decimal Duration() const { return duration_; }
  void set_Duration(engine::Decimal v) { duration_ = v; }
  float HoldRatio() const { return holdRatio_; }
  void set_HoldRatio(float v) { holdRatio_ = v; }

  // Neither MarkDone nor Reset touches this count; it keeps its value through both.
  int32_t RepeatCount = 0;

 private:
  int64_t holdValue_ = 0;
  engine::Decimal duration_;
  float holdRatio_ = 0;
};

}  // namespace game
