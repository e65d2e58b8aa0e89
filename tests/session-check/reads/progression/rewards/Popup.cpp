// A popup that waits for the play by a route no reader takes any more.
bool MustWait() { return SongClock::Running() != nullptr; }
float Played() { return INoteHost::Running()->SongTime(); }
bool Playing() { return GameStatic::GameControllerAs<GameController>() != nullptr; }
void Reload() {
  if (GameStatic::ins) GameStatic::ins->GameController()->ReloadScene();
}
