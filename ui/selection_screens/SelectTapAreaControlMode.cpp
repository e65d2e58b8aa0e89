/*
 * Paints which of three layouts is chosen, writes a new choice to the level controller and starts
 * the remembered landscape row. The choice is not stored here: Start paints from the controller,
 * and Select changes it there before repainting. Show has to come before OnPlaySong, because it
 * stores the row to start.
 */
#include "ui/selection_screens/SelectTapAreaControlMode.h"

#include "core/play/level/LevelController.h"
#include "engine/log/Debug.h"
#include "ui/selection_screens/GameLandscapeSongUI.h"

namespace game {

void SelectTapAreaControlMode::Start() {
  if (LevelController* level = LevelController::ins) UpdateControlModeView(level->tapAreaControlMode);
}

void SelectTapAreaControlMode::UpdateControlModeView(int mode) {
  const Ref<GameObject>* previews[] = {&tapAreaControl1, &tapAreaControl2, &tapAreaControl3};
  const Ref<Image>* buttons[] = {&imageButtonControl1, &imageButtonControl2, &imageButtonControl3};
  // Modes count from 1 and the arrays from 0, so mode 2 lights previews[1]. A mode outside 1 to 3
  // hides the three previews and leaves the buttons white.
  for (int k = 1; k <= 3; ++k) {
    if (GameObject* p = previews[k - 1]->get()) p->SetActive(mode == k);
    if (Image* b = buttons[k - 1]->get()) b->color = mode == k ? kChosen : Color::white();
  }
}

void SelectTapAreaControlMode::Select(int mode) {
  LevelController* level = LevelController::ins;
  if (!level || level->tapAreaControlMode == mode) return;
  level->tapAreaControlMode = mode;
  UpdateControlModeView(mode);
}

void SelectTapAreaControlMode::Show(SongUI* entry) {
  songUI = Ref<SongUI>(entry);
  if (GameObject* c = container.get()) c->SetActive(true);
}

void SelectTapAreaControlMode::Hide() {
  if (GameObject* c = container.get()) c->SetActive(false);
}

void SelectTapAreaControlMode::OnPlaySong() {
  SongUI* entry = songUI.get();
  if (!entry) return;
  auto* landscape = dynamic_cast<GameLandscapeSongUI*>(entry);
  if (!landscape) {
    Debug::LogError("SelectTapAreaControlMode: the song entry is not a landscape entry");
    return;
  }
  landscape->StartPlaySong();
}

}  // namespace game
