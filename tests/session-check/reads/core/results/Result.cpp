// The result scene is no child of the play: it may ask the level.
void Replay() {
  if (auto* play = PlayPanelServices::ReplayController()) play->ReplayLevel();
}
