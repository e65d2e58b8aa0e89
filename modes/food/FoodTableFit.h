#pragma once
// The food table grows into a window wider than the tall one it is laid out
// for: scaled up until it meets the room's height (or width), with an edge
// kept free and kept under the play's top strip. In a wide room the health
// bar, its faces and the score lines either keep their strip along the foot,
// the table above them (smaller than built if need be), or stand in a column
// at the room's left with the table beside them, whichever leaves the table
// larger. A tall room keeps all of it as built. Its plates, dishes and seat
// grow with the table. It looks again as the window, the strip, the floor or
// the bar in use changes, and keeps what it found in between, so a steady
// frame walks no tree. What is not shown takes no room: at the table, with
// the bar and its lines away, the table stands in the room's middle.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/objects/Transform.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace game {

class HealthBar;
class PlayHealth;

class FoodTableFit : public engine::CopyableComponent<FoodTableFit, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "FoodTableFit"; }
  // The table's place in a tall room: its offset from the room's centre.
  engine::Vector2 offset{0, 0};
  // The share of the room's height (and width) kept free at each edge.
  float edge = 0.02f;
  // A strip over the room's top, on a canvas of its own, the table stays under; may be none.
  engine::Ref<engine::RectTransform> under;
  // The play's health: its bar in use (a map may swap it for another partway), on a canvas of
  // its own, with its faces; none while `healthKeeper`, when set, is gone.
  const PlayHealth* health = nullptr;
  engine::Ref<engine::Object> healthKeeper;
  // The score lines: along the foot with the bar, or under it in the column.
  engine::Ref<engine::RectTransform> lines;
  // What a wide room's table stays above (the dock over the advertising banner); may be none.
  engine::Ref<engine::RectTransform> floor;

  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }
  void RemapRefs(const engine::RefRemap& remap) override;
  void Fit();
  // Whether the bar and the lines stand in the column beside the table.
  bool Beside() const { return kept_.beside; }
  // The searches for the pieces (up their trees, for the canvases they are drawn on) made so
  // far by every fit: a steady frame adds none.
  static uint64_t searches() { return searches_; }

 private:
  // A rectangle measured, with the root canvas it is drawn on.
  struct Piece {
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::Canvas> canvas;
  };
  // Where a piece the fit moves stands as built.
  struct Pose {
    engine::Vector2 at, size;
    bool known = false;
  };
  // What the fit found and did; a copy finds it afresh.
  struct Kept {
    Kept() = default;
    Kept(const Kept&) {}
    Kept& operator=(const Kept& other) {
      if (this != &other) *this = Kept();
      return *this;
    }
    Kept& operator=(Kept&&) = default;
    uint64_t moves = 0;  // the tree's moves when the pieces were found
    bool found = false;
    engine::Ref<HealthBar> bar;
    Piece room, strip, ground, barRect, barParent, text, slider, lines, linesParent;
    std::array<Piece, 2> faces;
    Pose barPose, linesPose;
    bool beside = false;
    // What the last layout was made for.
    int screenW = -1, screenH = -1;
    engine::Vector2 roomSize{-1, -1};
    float stripFoot = 0, floorFoot = 0;
    engine::Rect barBox;
    bool linesShown = false;
  };

  static Piece Found(engine::Transform* rect);
  static const engine::Camera* DrawnBy(const Piece& piece);
  HealthBar* BarInUse() const;
  void Find(engine::RectTransform& room, HealthBar* bar);
  void PutBack();
  void Layout(engine::RectTransform& table, engine::RectTransform& room);
  // The piece's rectangle in the room's units; none when it cannot be seen from the room.
  std::optional<engine::Rect> InRoom(const Piece& piece) const;
  // A point of the room in the units of a piece's own space, as drawn.
  std::optional<engine::Vector2> FromRoom(const Piece& piece, engine::Vector2 point) const;
  // The room's height the strip's foot and the floor's foot stand at.
  float StripFoot() const;
  float FloorFoot() const;
  // How far across the room the bar reaches, its faces at either end of their run.
  std::optional<engine::Rect> BarReach() const;
  Kept kept_;
  static inline uint64_t searches_ = 0;
};

}  // namespace game
