#pragma once
// One note on the play field. The box never moves itself: the play scrolls
// its container. Each frame the box reads its world position, asks its host
// (the play, seen as an INoteHost) which lines it has crossed, and carries the
// touch, hold and release of its note.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/notes/BoxBaseData.h"
#include "core/scoring/TextScoreBonusEffect.h"
#include "engine/image/Sprite.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/toolkit/ObjectPool.h"

namespace game {
using namespace engine;

class Character;
class INoteHost;

class BoxBase : public PoolItemComponent {
 public:
  static constexpr float SIZE_X = 0.79f;
  static constexpr float EXTRA_X = 0.3f;
  static constexpr float EXTRA_Y = 0.5f;
  static constexpr float OFFSET_Y_END_LONG_NOTE = 0;
  static constexpr float OFFSET_Y_SHOW_TOUCH = 0.5f;
  static constexpr float SIZE_Y_SHOW_EFFECT = 3;
  static constexpr float TOP_Y_OFFSET = 0;

  std::string TypeName() const override { return "BoxBase"; }

  // Lane colour names, lanes 0 to 3 (also the keys of a named sprite set).
  static inline const std::array<std::string, 4> colorList{"purple", "blue", "green", "red"};
  using SpriteList = std::vector<std::shared_ptr<Sprite>>;
  // Per lane (lane mod 4): head, tail body and tail end, player and opponent side.
  SpriteList iconSpriteList, iconSpriteListOpponent;
  SpriteList lineSpriteList, lineSpriteListOpponent;
  SpriteList lineEndSpriteList, lineEndSpriteListOpponent;

  int boxID = 0;
  bool isTouched = false;
  float lengthNote = 0;
  bool canTouchLong = false;
  float sizeY = 0;
  bool isBoxTouchFail = false;
  float timeDelay = 0;
  float startTouchPositionY = 0;
  std::string noteTag;
  float noteStartTime = 0;
  int noteId = -1;
  int midi = 0;
  float midiLengthNote = 0;
  bool isLastBox = false;
  float touchDistance = 0;
  float touchContainerY = 0;
  float heldLength = 0;
  bool isTouchEnded = false;
  bool isExitedBottom = false;
  bool isTriggerPerfect = false;
  bool isTriggerMissed = false;
  bool isJudged = false;
  TextScoreBonusEffect::RatingState judgement = TextScoreBonusEffect::RatingState::BAD;
  int lane = 0;
  bool isOpponent = false;
  Ref<BoxBase> nextBox;
  Ref<BoxBase> previousBox;
  bool isShowNote = true;
  bool headVisible = true;  // stands in for the head sprite
  bool tailVisible = false;
  int animIndex = 0;
  bool isMustTouch = true;
  float lastRepeatHeldLength = 0;
  bool isMustTouchExactly = false;
  int priorityCheckTouch = 10;
  bool isNoteDownToUp = false;
  bool ignoreTouch = false;
  int touchIndex = -1;
  BoxBaseData boxBaseData;
  Vector3 boxPosition;
  // The frame boxPosition was last read in: the lane's motion refreshes every
  // live box once it moved the notes, and the box's own step does not again.
  int positionFrame = -1;
  Event<> onInit, onPerfectLine, onMiss, onTap;
  // The template's renderers; the tail object holds line and lineEnd. Any may be absent.
  Ref<GameObject> lineObj;
  Ref<SpriteRenderer> icon, line, lineEnd;
  Ref<GameObject> touchEffPrefab;              // none: the map's or the play's touch effect
  Ref<GameObject> textScoreBonusEffectPrefab;  // none: the map's or the play's hit text
  Color customColor = Color::white();
  std::array<Color, 4> customColors{Color::white(), Color::white(), Color::white(), Color::white()};
  int baseIconSortingOrder = 0, baseLineSortingOrder = 0, baseLineEndSortingOrder = 0;
  int linePressSortingOrder = 99;
  int lineEndPressSortingOrder = 100;
  bool hasBaseSortingOrders = false;

  // The play the box belongs to; none before it is set and once that play is gone.
  INoteHost* host() const;
  void SetHost(INoteHost* owner);
  // Sets the host and hangs the box under the host's note container.
  void SetInfo(INoteHost* owner);
  void initBox(int id, int laneIndex, int anim, bool opponent, bool showNote, const std::string& tag, int chartNoteId,
               float length, Vector3 localPosition, float startTime, int midiKey);
  void setScaleBox(float size);
  void SetScaleBoxForLongNote(float size);
  // -1 when the tail runs down the note's own frame: a rising note drawn upright.
  float TailDirection() const;
  bool touchedBox(float distance, float containerY);
  void longTouchedBox(float held);
  void touchEnd();
  bool IsTouchEnd() const { return isTouched && isTouchEnded; }
  bool IsLongNote() const { return lengthNote > 0; }
  static bool IsLongNote(float length) { return length > 0; }
  bool IsMustTouch() const { return isMustTouch && !ignoreTouch; }
  bool isBonus() const { return false; }
  TextScoreBonusEffect::RatingState GetBoxState() const { return judgement; }
  int TotalTouchedNotes() const;
  int calculateScore() const;
  int CalculateScorePP() const;
  static int calculateLength(float length);
  void endMoving();
  void reset();
  // The hold of a long note has reached its tail.
  bool IsHoldEndReached() const;
  // Refreshes boxPosition from the transform.
  void RefreshPosition();
  // Clears the touch marks (a spawned box does so again one physics step on).
  void Rearm();
  virtual void OnTriggerPerfect();
  float getTopAnchor() const { return boxPosition.y + sizeY; }
  // Head and tail visibility (the flags and the renderers).
  void ShowHead(bool shown);
  void ShowTail(bool shown);
  // Applies the lane sprites as if the box were on the given side.
  void UpdateNoteSprite(bool opponent);
  // Replaces the sprite lists from a named set ("purple0000", "blue hold piece0000", ...).
  void SetSprite(const std::map<std::string, std::shared_ptr<Sprite>>* sprites, bool withLines);

  void Update() override;

 protected:
  void ReportMiss();
  void JudgeTouch();
  int DifficultyValue() const;
  void ApplyLaneColour();
  void ApplySortingOrders();
  // Raises a touched or missed note event; true: a configured item took it.
  bool RaiseNoteEvent(int type);
  template <class F>
  void ForEachSinger(F&& f);

  std::vector<Character*> singers_;  // kept: looked up for every touch

 private:
  Ref<Object> host_;
  mutable Object* hostSeen_ = nullptr;
  mutable INoteHost* hostCast_ = nullptr;
};

}  // namespace game
