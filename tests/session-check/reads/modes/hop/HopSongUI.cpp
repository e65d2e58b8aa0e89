// A song list is a screen: it sets the level up before the play exists.
void HopSongUI::Play() { LevelController::ins->SetGameMode(mode); }
