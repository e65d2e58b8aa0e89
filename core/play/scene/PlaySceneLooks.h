#pragma once
// How the play scene looks: its pictures on the note templates, tap targets
// and lane strips, the two cameras (the stage map seen by the map camera in
// the upper part of the screen, the lanes by the main camera over all of it),
// and the layout of the in-play display. The play works the same without it.
namespace engine {
class GameObject;
}

namespace game {

class GameController;
class GameUI;
class HealthBar;
class TapAreaController;

// The render layer the map camera draws ("Map"), defined on first use.
int MapLayer();

struct PlaySceneParts {
  GameController* controller = nullptr;
  TapAreaController* tapRow = nullptr;
  engine::GameObject* touchEffect = nullptr;
  engine::GameObject* canvas = nullptr;
  HealthBar* healthBar = nullptr;
  GameUI* ui = nullptr;
};

void DressPlayScene(const PlaySceneParts& parts);
// The pictures of a note template, and of the shipped note skin's tap area.
void DressNoteTemplate(engine::GameObject* note, bool isLong);
void DressSkinTapArea(TapAreaController& row);
// The name of each lane's strip, under its tap area beside the targets.
inline constexpr const char* kLaneStripName = "strip";
// The play's own bar look: a framed kHealthBarWidth x 26 strip, the icons on its handle.
void DressHealthBarTemplate(HealthBar& bar);
// Narrow enough that a face on the handle, at either end, stays on a
// portrait screen (720 wide in canvas units).
inline constexpr float kHealthBarWidth = 480;
// The rectangle the play's bar stands in, whose foot rises with the advertising banner.
inline constexpr const char* kHealthBarDockName = "HealthBarDock";
// Gives a dressed note template pulsing heads and holds on the player's
// side; the opponent's notes keep their still pictures.
void AnimateNoteTemplate(engine::GameObject* note);

}  // namespace game
