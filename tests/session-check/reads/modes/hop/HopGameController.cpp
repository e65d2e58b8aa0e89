// A mode's play controller takes the session like the core play.
void HopGameController::Start() {
  if (LevelController::ins) LevelController::ins->isSwapCharacter = false;
}
