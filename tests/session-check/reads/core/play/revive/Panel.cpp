// A pause panel that finds the play by a route the scene hands down.
void Replay() {
  if (auto* play = PlayPanelServices::ReplayController()) play->ReplayLevel();
}
