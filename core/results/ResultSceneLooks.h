#pragma once
// How the result screen looks: its panel as a screen canvas over a backdrop;
// the title, song, score, judgement table and counting accuracy laid out
// down it; the recommended songs as a list of rows below the table; and the
// navigation buttons as pictures with labels in a bar at the bottom. A
// window wider than tall keeps that column on the left and puts the songs
// and the buttons in a column on the right.
#include <string>

#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/objects/Transform.h"

namespace engine {
class GameObject;
}

namespace game {

class KezGameResult;
class KezWeekClear;

void DressResultScreen(KezGameResult& screen);
// A boost offered for the replay after a lost play: a card over a dim that
// takes every tap, the boost's name, its picture when it has one, the
// question, and its two buttons (btnUseBoost, btnClose) already in it.
void DressBoostOffer(engine::GameObject* popup, const std::string& name, int icon);

// Lays the result out for the window's shape whenever it turns.
class ResultShape : public engine::CopyableComponent<ResultShape, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "ResultShape"; }
  engine::Ref<KezGameResult> screen;
  void LateUpdate() override;
  void RemapRefs(const engine::RefRemap& remap) override;
  // Places the screen's pieces for a tall (false) or a wide (true) window.
  static void Place(KezGameResult& screen, bool wide);
  // Where the songs' list ends, above its dock's bottom.
  static float ListFloor(KezGameResult& screen);
  // What the wide window's left column is scaled by (1 when tall).
  static float ColumnScale(KezGameResult& screen, bool wide);
  // Sets the clear counter's type and place so that at its punch's peak it
  // stays on the screen, off the score, its new-best pill, the table and
  // the coin panel.
  static void KeepSwellInside(KezGameResult& screen, bool wide);
  // The room the clear count may swell into, in the screen's units from
  // its top left corner; false without a screen to measure it on.
  struct Room {
    float left = 0, top = 0, right = 0, foot = 0;
  };
  static bool CountRoom(KezGameResult& screen, bool wide, Room& room);
  // Puts the rating stamps in that room, which the count leaves to them.
  static void PlaceStamps(KezGameResult& screen, bool wide);

 private:
  int wide_ = -1;
  float floor_ = -1;
  engine::Vector2 room_{-1, -1};
};
// The week clear panel: a card with its title, result lines, coin bonus, the
// unlocked week's panel and the week map, and its home button at the bottom;
// in a wide window the map and the button stand beside the rest.
void DressWeekClear(KezWeekClear& screen, engine::GameObject* button);

class WeekClearShape : public engine::CopyableComponent<WeekClearShape, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "WeekClearShape"; }
  engine::Ref<KezWeekClear> screen;
  engine::Ref<engine::GameObject> card, title, button;
  // What the pieces stand in (a dock above the advertising banner); the panel when unset.
  engine::Ref<engine::RectTransform> room;
  void LateUpdate() override;
  void RemapRefs(const engine::RefRemap& remap) override;
  // `scale`: what a window short of the frame its layout is made for
  // (1280 x 720 wide, 720 x 1280 tall) scales its pieces by, about the screen's middle.
  void Place(bool wide, float scale = 1);

 private:
  int wide_ = -1;
  float scale_ = -1;
};

}  // namespace game
